// The saved records: fresh-install defaults, the JSON form, the settings migration, the merge of
// the master into the progress, and damaged texts.

#include <gtest/gtest.h>

#include "const/CO.h"
#include "engine/core/Log.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/LocalTime.h"
#include "records/GameMaster.h"
#include "records/PositionData.h"
#include "records/ProgressData.h"
#include "frame/MergeProgressData.h"
#include "frame/SavePositionData.h"
#include "frame/SaveProgressData.h"
#include "records/SettingData.h"
#include "support/EngineSupport.h"

namespace {

// Builds a master entry whose Japanese name follows from its name: "k001" gives "k001紋". The
// position of a kind in the list is the index of its stage, and the merge tests compare stage
// states by that index.
KamonMaster Crest(const std::string& name, std::vector<StageKind> kinds) {
    return {name, name + "紋", std::move(kinds)};
}

// Gives each test a store of its own, a fixed clock and a captured log. GoogleTest builds a new
// fixture for every test, so no record stored by one test is seen by the next.
class RecordsTest : public ::testing::Test {
protected:
    RecordsTest() {
        engine::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
        // std::tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026. The
        // time is 15:42 rather than midnight, so a start date that kept its time would not match
        // the expected 00:00:00.
        std::tm day{};
        day.tm_year = 2026 - 1900;
        day.tm_mon = 11;
        day.tm_mday = 23;
        day.tm_hour = 15;
        day.tm_min = 42;
        engine::Clock::Install(std::make_shared<engine::ManualClock>(engine::LocalTime::FromLocal(day)));
    }
    // The clock and the sink are global, and the sink holds a pointer to this fixture. It has to
    // go before the log member does, or a later line would be written into a destroyed vector.
    ~RecordsTest() override {
        engine::Clock::Install(nullptr);
        engine::Log::SetSink({});
    }
    std::string Stored(std::string_view key) { return services.store().GetString(key); }

    // The merge, run the way a graph runs it.
    std::shared_ptr<ProgressData> Merge(std::shared_ptr<ProgressData> progress, GameMaster master) {
        // No state machine is needed: with both inputs set as constants, asking the output for its
        // value runs the merge. The progress is passed on as the same shared object, so callers
        // may ignore the result and look at their own pointer.
        MergeProgressData merge;
        merge._ProgressData.SetConstant(progress);
        merge._GameMaster.SetConstant(std::make_shared<GameMaster>(std::move(master)));
        return merge._MergedProgressData.GetValue();
    }

    // Lines logged since the last clear(). Tests compare its size with the number of repairs they
    // expect, so an additional log line during a load or merge makes them fail.
    std::vector<std::string> log;
    testing_support::InstalledServices services;
};

TEST_F(RecordsTest, AFreshInstallStartsWithEveryCrestSealedAndOpenStagesComplete) {
    // The store is empty here, so every value below is a default.
    auto progress = ProgressData::LoadProgressData();
    EXPECT_EQ(progress->points, 100);
    EXPECT_EQ(progress->gameStartDateTime, "2026-12-23 00:00:00");
    EXPECT_EQ(progress->userid, "USER");
    // Only the length is checked; the saving test likewise takes the password from the record
    // instead of from a literal.
    EXPECT_EQ(progress->passwd.size(), 8u);
    EXPECT_TRUE(progress->kamonDatas.empty());
    EXPECT_TRUE(progress->version.empty());
    EXPECT_TRUE(services.store().Writes().empty()) << "a fresh record is not saved";

    // Only Open stages begin complete. Target, Open, TargetHanten therefore gives Incomplete,
    // Complete, Incomplete, and Open, Horizontal gives Complete, Incomplete.
    GameMaster master{{Crest("k001", {StageKind::Target, StageKind::Open, StageKind::TargetHanten}),
                       Crest("k002", {StageKind::Open, StageKind::Horizontal})}};
    auto merged = Merge(progress, master);
    // This compares the pointers, not the contents: the merge hands back the very object it was
    // given.
    EXPECT_EQ(merged, progress) << "the merge changes the record in place";
    ASSERT_EQ(merged->kamonDatas.size(), 2u);
    EXPECT_EQ(merged->kamonDatas[0].kamonName, "k001");
    EXPECT_EQ(merged->kamonDatas[0].kamonState, KamonState::Sealed);
    EXPECT_EQ(merged->kamonDatas[0].stageStates,
              (std::vector<StageState>{StageState::Incomplete, StageState::Complete, StageState::Incomplete}));
    EXPECT_EQ(merged->kamonDatas[1].stageStates, (std::vector<StageState>{StageState::Complete, StageState::Incomplete}));
}

TEST_F(RecordsTest, TheMergeAppendsNewCrestsAndKeepsEveryExistingEntry) {
    // The first entry already has one state for each of its two stages and no Open stage, so the
    // merge has nothing to mend. The second is not in the master at all and must survive with its
    // empty list.
    auto progress = std::make_shared<ProgressData>();
    progress->kamonDatas.push_back({"k001", KamonState::Complete, {StageState::Complete, StageState::Incomplete}});
    progress->kamonDatas.push_back({"gone", KamonState::Release, {}});
    // The two entries named k003 differ in kind so that the result shows which one was used:
    // Target gives Incomplete, Open would give Complete.
    GameMaster master{{Crest("k001", {StageKind::Target, StageKind::Target}), Crest("k003", {StageKind::Target}),
                       Crest("k003", {StageKind::Open})}};
    Merge(progress, master);
    // Two stored entries plus one new one. New crests go to the end, so the indexes of the
    // existing entries do not move.
    ASSERT_EQ(progress->kamonDatas.size(), 3u);
    EXPECT_EQ(progress->kamonDatas[0].kamonState, KamonState::Complete);
    EXPECT_EQ(progress->kamonDatas[0].stageStates, (std::vector<StageState>{StageState::Complete, StageState::Incomplete}));
    EXPECT_EQ(progress->kamonDatas[1].kamonName, "gone");
    EXPECT_EQ(progress->kamonDatas[2].kamonName, "k003");
    EXPECT_EQ(progress->kamonDatas[2].stageStates, (std::vector<StageState>{StageState::Incomplete}))
        << "a second master entry of the same name is skipped";
    EXPECT_TRUE(log.empty());
}

// A stage a later master shows from the start cannot be played any more: it counts as complete, and a
// crest in play with nothing else left is complete, with one line; a sealed crest stays sealed.
TEST_F(RecordsTest, TheMergeCompletesStagesTheMasterNowShowsFromTheStart) {
    const auto I = StageState::Incomplete, C = StageState::Complete;
    const auto T = StageKind::Target, O = StageKind::Open;
    struct Case {
        KamonState state;
        std::vector<StageState> stored;
        std::vector<StageState> merged;
        KamonState mergedState;
    };
    // The master is Target, Open, Target, so only index 1 can change. In the first case index 0 is
    // still incomplete and the crest stays Release; in the second the change fills the last gap
    // and the crest becomes Complete. The last case already has index 1 complete, so nothing
    // changes.
    const Case cases[] = {
        {KamonState::Release, {I, I, C}, {I, C, C}, KamonState::Release},
        {KamonState::Release, {C, I, C}, {C, C, C}, KamonState::Complete},
        {KamonState::Sealed, {I, I, I}, {I, C, I}, KamonState::Sealed},
        {KamonState::Release, {I, C, C}, {I, C, C}, KamonState::Release},
    };
    for (const auto& c : cases) {
        log.clear();
        auto progress = std::make_shared<ProgressData>();
        progress->kamonDatas.push_back({"k001", c.state, c.stored});
        Merge(progress, GameMaster{{Crest("k001", {T, O, T})}});
        EXPECT_EQ(progress->kamonDatas[0].stageStates, c.merged);
        EXPECT_EQ(progress->kamonDatas[0].kamonState, c.mergedState);
        // One line is expected exactly when the stage list changed, and that includes the sealed
        // crest, whose state stays the same.
        EXPECT_EQ(log.size(), c.stored == c.merged ? 0u : 1u);
    }
}

// A stage list of the wrong length would make a crest complete after one clear, or never: the
// merge gives it one state per stage, the missing ones as a new crest has them (an open stage is
// complete), and keeps the stored text aside with one line.
TEST_F(RecordsTest, TheMergeGivesEveryCrestOneStageStatePerStage) {
    const auto I = StageState::Incomplete, C = StageState::Complete;
    const std::vector<StageKind> kinds{StageKind::Target, StageKind::Open, StageKind::Target};
    struct Case {
        const char* stored;
        std::vector<StageState> repaired;
    };
    // With kinds Target, Open, Target a new crest has I, C, I. The list [1] keeps its first state
    // and takes the other two from there, giving C, C, I. Five states are cut to the first three,
    // giving I, C, C. Values that are not lists count as having no states and are filled
    // completely.
    const Case cases[] = {
        {R"([])", {I, C, I}},
        {R"([1])", {C, C, I}},
        {R"([0,1,1,1,1])", {I, C, C}},
        {R"(null)", {I, C, I}},
        {R"("all")", {I, C, I}},
    };
    for (const auto& c : cases) {
        log.clear();
        const std::string text = std::string(R"({"points":120,"kamonDatas":[{"kamonName":"k001","kamonState":1,"stageStates":)") +
                                 c.stored + "}]}";
        // The text goes in as raw JSON because the lengths and types tried here include ones that
        // a saved ProgressData could not produce, such as a string for the list.
        services.store().SetString(CO::KEY_PROGRESS_PREFS, text);
        auto progress = Merge(ProgressData::LoadProgressData(), GameMaster{{Crest("k001", kinds)}});
        EXPECT_EQ(progress->kamonDatas[0].stageStates, c.repaired) << c.stored;
        EXPECT_EQ(progress->points, 120) << c.stored;
        // The copy kept aside must equal the stored text byte for byte, not a rewritten form of
        // the repaired record.
        EXPECT_EQ(Stored(std::string(CO::KEY_PROGRESS_PREFS) + ".bad"), text) << c.stored;
        // The count covers the load and the merge together: a list of the wrong type must not be
        // reported once by each.
        EXPECT_EQ(log.size(), 1u) << c.stored;
        // The list now has one state per stage, so a second merge finds nothing to repair and
        // stays silent.
        Merge(progress, GameMaster{{Crest("k001", kinds)}});
        EXPECT_EQ(log.size(), 1u) << "told once";
    }
}

TEST_F(RecordsTest, SavingStampsTheVersionAndWritesTheFieldsInOrder) {
    auto progress = ProgressData::LoadProgressData();
    // The states are stored as numbers: Release as 1, Complete as 1 and Incomplete as 0, which is
    // where "kamonState":1 and [1,0] below come from. Renumbering these enums would change the
    // meaning of records already saved.
    progress->kamonDatas.push_back({"k001", KamonState::Release, {StageState::Complete, StageState::Incomplete}});
    ProgressData::SaveProgressData(*progress);
    // The version is asked for at run time, so the expected texts stay right when the program's
    // version changes.
    const std::string v = engine::AppVersion::Text();
    // Comparing the whole text fixes the member names, their order and the absence of spaces, none
    // of which a load and compare would show.
    EXPECT_EQ(Stored(CO::KEY_PROGRESS_PREFS),
              R"({"version":")" + v + R"(","gameStartDateTime":"2026-12-23 00:00:00","userid":"USER","passwd":")" +
                  progress->passwd + R"(","points":100,"kamonDatas":[{"kamonName":"k001","kamonState":1,)" +
                  R"("stageStates":[1,0]}]})");
    EXPECT_EQ(ProgressData::LoadProgressData()->version, v);

    PositionData position;
    position.sceneName = "StageScene";
    // 0.25 has an exact binary form, so the float is written as 0.25 with no rounding digits
    // behind it.
    position.scrollPosition = 0.25f;
    position.stageId = 7;
    PositionData::SavePositionData(position);
    // Members that were not set above are written as well, with the values a new PositionData
    // holds.
    EXPECT_EQ(Stored(CO::KEY_POSITION_PREFS),
              R"({"version":")" + v + R"(","sceneName":"StageScene","scrollPosition":0.25,"kamonName":"",)" +
                  R"("stageId":7,"isStageClear":false,"clearStageId":0,"tilesize":0,"isKamonClear":false})");
}

TEST_F(RecordsTest, PositionAndSettingsDefaults) {
    // Nothing is stored, so both loads return defaults, and the last check shows that loading does
    // not write them back.
    const auto position = PositionData::LoadPositionData();
    EXPECT_EQ(position->sceneName, "TitleScene");
    EXPECT_EQ(position->kamonName, "");
    const auto settings = SettingData::LoadSettingData();
    EXPECT_TRUE(settings->bgm);
    EXPECT_FLOAT_EQ(settings->bgmVolume, 0);
    EXPECT_TRUE(settings->se);
    EXPECT_FLOAT_EQ(settings->seVolume, -15);
    EXPECT_FALSE(settings->vibrate);
    EXPECT_TRUE(settings->autoFill);
    EXPECT_TRUE(settings->lineGuid);
    EXPECT_TRUE(settings->touchCells);
    EXPECT_FALSE(settings->showMistakes);
    EXPECT_TRUE(services.store().Writes().empty());
}

TEST_F(RecordsTest, SettingsOfVersionOneZeroTwoReadInTheOldLayout) {
    // The version in the text selects the old layout. The stored vibrate is true while the
    // expected value is false, so a reader that used the newer layout by mistake would be noticed.
    services.store().SetString(CO::KEY_SETTING_PREFS,
                               R"({"version":"1.0.2","bgm":false,"bgmVolume":-6.5,"se":true,"seVolume":-20,)"
                               R"("autoFill":false,"lineGuid":true,"vibrate":true})");
    const auto settings = SettingData::LoadSettingData();
    EXPECT_FALSE(settings->bgm);
    EXPECT_FLOAT_EQ(settings->bgmVolume, -6.5f);
    EXPECT_TRUE(settings->se);
    EXPECT_FLOAT_EQ(settings->seVolume, -20);
    EXPECT_FALSE(settings->autoFill);
    EXPECT_TRUE(settings->lineGuid);
    EXPECT_FALSE(settings->vibrate) << "the old layout has no vibrate";
    // The old text has no touchCells, and the default of true is used. The version comes back
    // empty, not as the stored "1.0.2".
    EXPECT_TRUE(settings->touchCells);
    EXPECT_TRUE(settings->version.empty());
}

TEST_F(RecordsTest, AMissingMemberReadsAsItsZeroValueNotItsDefault) {
    // With version 1.1.0 the current layout is used. autoFill and se default to true in a fresh
    // install, yet they read as false here because the text leaves them out; touchCells is the
    // exception and reads as true.
    services.store().SetString(CO::KEY_SETTING_PREFS, R"({"version":"1.1.0","bgm":true,"lineGuid":true})");
    const auto settings = SettingData::LoadSettingData();
    EXPECT_FALSE(settings->autoFill);
    EXPECT_FALSE(settings->se);
    EXPECT_TRUE(settings->lineGuid);
    EXPECT_TRUE(settings->touchCells) << "settings stored before touching cells: on";
}

// Where the window stood is kept in the settings: a record stored before it knew windows reads as
// before (the window opens centred at its size), and one with a size no window has is not restored.
TEST_F(RecordsTest, TheWindowsPlaceIsKeptInTheSettingsAndOlderRecordsReadAsBefore) {
    // The values differ from the defaults where it matters (bgm, touchCells and autoFill's
    // neighbour showMistakes), so a record that was thrown away and replaced by defaults would
    // fail the checks below.
    const std::string before = R"({"version":"1.1.0","bgm":false,"bgmVolume":-3,"se":true,"seVolume":-15,"vibrate":false,)"
                               R"("autoFill":true,"lineGuid":true,"touchCells":false,"showMistakes":true})";
    services.store().SetString(CO::KEY_SETTING_PREFS, before);
    const auto old = SettingData::LoadSettingData();
    EXPECT_FALSE(old->bgm);
    EXPECT_FALSE(old->touchCells);
    EXPECT_TRUE(old->showMistakes);
    EXPECT_FALSE(old->windowPlacement().known());
    EXPECT_FALSE(old->windowPlacement().fullscreen);
    EXPECT_TRUE(log.empty()) << "a record without the window's members is not damaged";

    // The negative coordinate is deliberate: a window may stand partly above or left of the
    // origin, and the place must come back unchanged.
    const engine::WindowPlacement placed{120, -40, 1500, 900, false, true};
    SettingData::KeepWindowPlacement(placed);
    const auto read = SettingData::LoadSettingData();
    EXPECT_EQ(read->windowPlacement(), placed);
    EXPECT_FALSE(read->bgm) << "the other settings are kept";
    EXPECT_TRUE(read->showMistakes);
    // Counting the writes before and after shows that the new place is compared with the stored
    // one first; equal contents alone would not reveal a needless write.
    const std::size_t writes = services.store().Writes().size();
    SettingData::KeepWindowPlacement(placed);
    EXPECT_EQ(services.store().Writes().size(), writes) << "an unchanged place is not written again";

    struct Case {
        int x, y, width, height;
        bool known;
    };
    // Both the size and the position have limits. A window at -3000,2000 is accepted, while zero,
    // negative, huge (40000) and tiny (20) sizes are not. The last case has a normal size and
    // fails by its position alone.
    const Case cases[] = {{0, 0, 1280, 720, true}, {-3000, 2000, 640, 360, true}, {0, 0, 0, 720, false},
                          {0, 0, -1280, 720, false}, {0, 0, 40000, 720, false}, {0, 0, 1280, 20, false},
                          {2000000000, 0, 1280, 720, false}};
    for (const Case& c : cases) {
        SettingData settings;
        settings.windowX = c.x;
        settings.windowY = c.y;
        settings.windowWidth = c.width;
        settings.windowHeight = c.height;
        // This is set for every case, including those whose frame is refused, to show that a bad
        // frame does not take the full screen flag with it.
        settings.fullscreen = true;
        EXPECT_EQ(settings.windowPlacement().known(), c.known) << c.x << "," << c.y << " " << c.width << "x" << c.height;
        EXPECT_TRUE(settings.windowPlacement().fullscreen) << "full screen holds without a frame";
    }
}

TEST_F(RecordsTest, ARecordThatIsNotJsonGivesTheDefaultsAndIsKeptAside) {
    const std::string_view keys[] = {CO::KEY_PROGRESS_PREFS, CO::KEY_POSITION_PREFS, CO::KEY_SETTING_PREFS};
    for (const auto key : keys) {
        // The text is cut off after the colon, so it cannot be parsed at all and no single member
        // can be rescued.
        services.store().SetString(key, "{\"points\":");
        // Each pass loads all three records though only one is damaged. The other two are absent,
        // or were moved aside in an earlier pass, and give defaults as well.
        EXPECT_EQ(ProgressData::LoadProgressData()->points, 100);
        EXPECT_EQ(PositionData::LoadPositionData()->sceneName, "TitleScene");
        EXPECT_TRUE(SettingData::LoadSettingData()->autoFill);
        // The damaged text is moved, not copied: with the key gone, a later load finds an empty
        // place and has nothing to report.
        EXPECT_FALSE(services.store().HasKey(key)) << key;
        EXPECT_EQ(Stored(std::string(key) + ".bad"), "{\"points\":");
    }
    // Nine loads give three lines, one for each damaged text.
    EXPECT_EQ(log.size(), std::size(keys));
}

// One member that does not fit (a wrong type, null, a value out of its range) keeps its default;
// every other member is read, and the text is kept aside as it was.
TEST_F(RecordsTest, AMemberThatDoesNotFitKeepsItsDefaultAndTheRestOfTheRecordIsKept) {
    // 250.0 is written as a fraction but has a whole value, so it is read as 250 and does not
    // count as a repair.
    const char* progress = R"({"points":250.0,"kamonDatas":[{"kamonName":"k001","kamonState":1,"stageStates":[1,0,1]}]})";
    services.store().SetString(CO::KEY_PROGRESS_PREFS, progress);
    auto read = ProgressData::LoadProgressData();
    EXPECT_EQ(read->points, 250) << "an integral number fits an integer";
    EXPECT_TRUE(log.empty());
    // Points are capped, not reset: a number beyond the range reads as its end. Capped, the record
    // counts as repaired: its text is kept under ".bad" and reported, as every repair is.
    for (const auto& [stored, points] : {std::pair{"12000", 9999}, std::pair{"-400", 0}, std::pair{"1e300", 100}}) {
        log.clear();
        const std::string text = std::string(R"({"points":)") + stored + "}";
        services.store().SetString(CO::KEY_PROGRESS_PREFS, text);
        // 12000 is cut to 9999 and -400 is raised to 0. 1e300 is not capped like these: it falls
        // back to the default of 100.
        EXPECT_EQ(ProgressData::LoadProgressData()->points, points) << stored;
        EXPECT_EQ(Stored(std::string(CO::KEY_PROGRESS_PREFS) + ".bad"), text) << stored;
        ASSERT_EQ(log.size(), 1u) << stored;
    }
    // The log was cleared in each round, so this is the line for 1e300; it must name the member
    // that was repaired.
    EXPECT_NE(log.back().find("points"), std::string::npos) << log.back();
    log.clear();

    struct Case {
        const char* text;
        int points;
        KamonState state;
        std::vector<StageState> stages;
    };
    // Each bad value is replaced on its own. In the second case the unknown state 3 becomes
    // Sealed, and the 7 inside the list becomes Incomplete in its place, so [1,7,1] keeps its
    // length and its neighbours. In the third case 1.5 is not whole, which gives 100, and "all" is
    // not a list, which gives an empty one.
    const Case cases[] = {
        {R"({"points":null,"kamonDatas":[{"kamonName":"k001","kamonState":1,"stageStates":[1,0,1]}]})", 100,
         KamonState::Release, {StageState::Complete, StageState::Incomplete, StageState::Complete}},
        {R"({"points":"lots","kamonDatas":[{"kamonName":"k001","kamonState":3,"stageStates":[1,7,1]}]})", 100,
         KamonState::Sealed, {StageState::Complete, StageState::Incomplete, StageState::Complete}},
        {R"({"points":1.5,"kamonDatas":[{"kamonName":"k001","kamonState":2,"stageStates":"all"}]})", 100,
         KamonState::Complete, {}},
    };
    for (const auto& c : cases) {
        log.clear();
        services.store().SetString(CO::KEY_PROGRESS_PREFS, c.text);
        read = ProgressData::LoadProgressData();
        EXPECT_EQ(read->points, c.points) << c.text;
        ASSERT_EQ(read->kamonDatas.size(), 1u) << c.text;
        EXPECT_EQ(read->kamonDatas[0].kamonName, "k001");
        EXPECT_EQ(read->kamonDatas[0].kamonState, c.state) << c.text;
        EXPECT_EQ(read->kamonDatas[0].stageStates, c.stages) << c.text;
        EXPECT_EQ(Stored(std::string(CO::KEY_PROGRESS_PREFS) + ".bad"), c.text);
        // One line per load, however many members were repaired: the second case has three bad
        // values.
        EXPECT_EQ(log.size(), 1u);
    }

    // Two of the three members are bad, the scene name by its type and the stage by its range, and
    // each returns to its default while the crest name between them is still read.
    services.store().SetString(CO::KEY_POSITION_PREFS, R"({"sceneName":42,"kamonName":"k002","stageId":25})");
    const auto place = PositionData::LoadPositionData();
    EXPECT_EQ(place->sceneName, "TitleScene");
    EXPECT_EQ(place->kamonName, "k002");
    EXPECT_EQ(place->stageId, 0);

    // Version 1.0.1 is read in the old layout too. bgm has the wrong type and falls back to true,
    // while autoFill is read as stored.
    services.store().SetString(CO::KEY_SETTING_PREFS, R"({"version":"1.0.1","bgm":"yes","autoFill":false})");
    auto settings = SettingData::LoadSettingData();
    EXPECT_TRUE(settings->bgm) << "the default, in the old layout too";
    EXPECT_FALSE(settings->autoFill);
    // seVolume is present but is a list, so it takes its default, CO::AUDIO_SE. A member that is
    // missing altogether would read as zero instead.
    services.store().SetString(CO::KEY_SETTING_PREFS, R"({"version":"1.1.0","seVolume":[],"vibrate":true})");
    settings = SettingData::LoadSettingData();
    EXPECT_EQ(settings->seVolume, CO::AUDIO_SE);
    EXPECT_TRUE(settings->vibrate);
}

TEST_F(RecordsTest, TheMasterIsReadFromItsResourceAndAMissingOneIsAClearError) {
    // The resource is added only after this line, so the first load finds none and must throw
    // instead of returning an empty master.
    EXPECT_THROW(GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME), engine::ResourceError);
    services.resources().AddText(std::string(CO::MASTER_FILE_NAME),
                                 R"({"kamonMasters":[{"kamonName":"k001","kamonJpnName":"丸","stageKind":[0,1,6]}]})");
    const auto master = GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME);
    ASSERT_EQ(master->kamonMasters.size(), 1u);
    EXPECT_EQ(master->kamonMasters[0].kamonJpnName, "丸");
    // The master keeps a kind by its number without checking it, unlike the progress record, where
    // an unknown stage state is replaced.
    EXPECT_EQ(master->kamonMasters[0].stageKind[2], static_cast<StageKind>(6)) << "an unknown kind is kept";
    // Adding a text under the same name replaces the first one. An object stands where the list
    // should be, and the master has no default to fall back on, so the load throws.
    services.resources().AddText(std::string(CO::MASTER_FILE_NAME), R"({"kamonMasters":{}})");
    try {
        GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME);
        FAIL();
    } catch (const std::runtime_error& error) {
        // The message names the resource and the member, which is what someone editing the master
        // needs in order to find the mistake.
        EXPECT_STREQ(error.what(), "master data levels/master: kamonMasters: expected a list");
    }
}

TEST_F(RecordsTest, TheSaveStatesWriteWhatTheirInputsHold) {
    // RecordsTest has no scene of its own; this fixture supplies the canvas that carries the state
    // machine and the frame that runs it.
    testing_support::EngineFixture fixture;
    auto& machine = fixture.canvas().AddComponent<engine::fsm::StateMachine>();
    auto& state = machine.AddState("save");
    auto& save = state.Add<SavePositionData>();
    save._SceneName.SetConstant("PazzleScene");
    save._KamonName.SetConstant("");
    save._StageId.SetConstant(3);
    auto& saveProgress = state.Add<SaveProgressData>();
    auto progress = std::make_shared<ProgressData>();
    progress->points = 55;
    saveProgress._ProgressData.SetConstant(progress);
    // A single step is enough: the machine enters its only state without a start state being set,
    // and both save actions run in that frame.
    fixture.Step();
    const auto position = PositionData::LoadPositionData();
    EXPECT_EQ(position->sceneName, "PazzleScene");
    EXPECT_EQ(position->kamonName, "");
    EXPECT_EQ(position->stageId, 3);
    EXPECT_EQ(ProgressData::LoadProgressData()->points, 55);
    // Saving stamps the version on the caller's object as well as in the stored text, so a record
    // held elsewhere changes when it is saved.
    EXPECT_EQ(progress->version, engine::AppVersion::Text());
}

}  // namespace

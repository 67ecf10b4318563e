// The start-up flow: the app boots the title, loads the records, and resumes the stored place when
// it still exists in the master data.

#include <gtest/gtest.h>

#include "records/Parameters.h"

#include "const/CO.h"
#include "engine/core/Log.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/input/InputSystem.h"
#include "records/PositionData.h"
#include "records/ProgressData.h"
#include "records/SettingData.h"
#include "scenes/GameScenes.h"
#include "support/GameSupport.h"

namespace {

using namespace engine;

// Each test puts records in the preferences store, boots the title, and then reads what the boot
// left: the scenes loaded in order, the scene parameters, the stored strings and the log. The
// fixture installs a small master of two crests in memory, and the stored places and grids are
// judged against it. Records must therefore be stored before Boot, which loads the title and runs
// a few frames. The scene list and the log carry on from one boot to the next within a test, so
// the loops that boot repeatedly count from a mark or clear the log first.
class StartupFlowTest : public ::testing::Test, public testing_support::GameFixture {
protected:
    StartupFlowTest() {
        // The tests lean on these numbers: a stage of kind 1 counts as complete from the start, so
        // k001 has stages 0 and 2 to play and stage 1 already shown, while k002 has none to play.
        // Changing a kind or the length of a list changes which places can be resumed.
        resources().memory().AddText(
            std::string(CO::MASTER_FILE_NAME),
            R"({"kamonMasters":[{"kamonName":"k001","kamonJpnName":"丸","stageKind":[0,1,5]},)"
            R"({"kamonName":"k002","kamonJpnName":"菱","stageKind":[1,1,1]}]})");
        platform().language = "en";
    }
    void Boot(int frames = 3) {
        engine().LoadSceneNow(std::string(CO::TITLE_SCENE));
        Step(frames);
    }
    // Fields not set here keep the defaults of PositionData. A later call replaces the stored
    // place.
    void StorePlace(const std::string& scene, const std::string& crest, int stage) {
        PositionData place;
        place.sceneName = scene;
        place.kamonName = crest;
        place.stageId = stage;
        PositionData::SavePositionData(place);
    }
    fsm::ParameterContainer& Parameters() { return fsm::ParameterContainer::Scene(); }
    engine::RecordingPlatform* platformRecord() { return &platform(); }
};

TEST_F(StartupFlowTest, AFreshInstallBootsIntoTheTitleWithTheRecordsInItsParameters) {
    Boot();
    EXPECT_EQ(loaded(), (std::vector<std::string>{"TitleScene"}));
    const auto progress = Parameters().Get(Param::ProgressData);
    EXPECT_EQ(progress->points, 100);
    ASSERT_EQ(progress->kamonDatas.size(), 2u);
    // All three kinds of k002 are 1, so its stages are complete before anything is played.
    EXPECT_EQ(progress->kamonDatas[1].stageStates,
              (std::vector<StageState>{StageState::Complete, StageState::Complete, StageState::Complete}));
    EXPECT_TRUE(Parameters().Get(Param::SettingData)->autoFill);
    EXPECT_FALSE(platform().orientations.portrait);
    EXPECT_TRUE(platform().orientations.landscapeLeft && platform().orientations.landscapeRight);
    // Having no records yet is an ordinary start and logs nothing.
    EXPECT_TRUE(log().empty());
}

TEST_F(StartupFlowTest, AStoredPuzzlePlaceResumesThePuzzleScene) {
    StorePlace("PazzleScene", "k001", 2);
    Boot();
    // The title always comes first; the stored place is entered from it. Stage 2 is the last valid
    // index of k001 and still to play.
    EXPECT_EQ(loaded(), (std::vector<std::string>{"TitleScene", "PazzleScene"}));
    EXPECT_EQ(Parameters().Get(Param::KamonName), "k001");
    EXPECT_EQ(Parameters().Get(Param::StageId), 2);
}

TEST_F(StartupFlowTest, APlaceThatNoLongerExistsLandsOnTheTitleAndDeletesNothing) {
    struct Case {
        const char* scene;
        const char* crest;
        int stage;
    };
    // In order: a crest the master lacks, no crest, a stage one past the end (k001 has 0 to 2), a
    // stage shown from the start (kind 1), and a scene name that is not resumed.
    const Case cases[] = {
        {"PazzleScene", "k999", 0}, {"StageScene", "", 0},      {"PazzleScene", "k001", 3},
        {"PazzleScene", "k001", 1}, {"Elsewhere", "k001", 0},
    };
    for (const auto& c : cases) {
        StorePlace(c.scene, c.crest, c.stage);
        const std::string stored = store().GetString(CO::KEY_POSITION_PREFS);
        // Scenes loaded by earlier cases are still in the list, so one more entry means that the
        // title loaded and nothing followed it.
        const auto before = loaded().size();
        log().clear();
        Boot();
        EXPECT_EQ(loaded().size(), before + 1) << c.scene << " " << c.crest << " " << c.stage;
        EXPECT_EQ(loaded().back(), "TitleScene");
        // The stored text is compared whole, so rewriting the refused place would fail here as
        // well as deleting it.
        EXPECT_EQ(store().GetString(CO::KEY_POSITION_PREFS), stored);
        EXPECT_EQ(log().size(), 1u);
    }
}

// A grid in progress of a stage the master now shows from the start can never be resumed: it is
// dropped with one line; one of a stage still to play is kept.
TEST_F(StartupFlowTest, AGridInProgressOfAStageNoLongerToPlayIsDroppedWithOneLine) {
    // Stage 1 of k001 is of kind 1, so its grid goes; stage 2 is of kind 5, so its grid stays and
    // nothing is logged.
    for (const int stage : {1, 2}) {
        const std::string grid = R"({"kamonName":"k001","stageId":)" + std::to_string(stage) +
                                 R"(,"undo_queue":[],"saved_states":[],"state":[],"box_count":0})";
        store().SetString(CO::KEY_PAZZLE_PREFS, grid);
        log().clear();
        Boot();
        EXPECT_EQ(store().HasKey(CO::KEY_PAZZLE_PREFS), stage == 2) << stage;
        EXPECT_EQ(log().size(), stage == 2 ? 0u : 1u) << stage;
    }
}

TEST_F(StartupFlowTest, LeavingAPlaceSavesTheNewPlaceBeforeTheSceneChanges) {
    // A map can be resumed even when every stage of its crest is complete, as those of k002 are.
    StorePlace("StageScene", "k002", 0);
    Boot();
    ASSERT_EQ(loaded().back(), "StageScene");
    Engine::Current().Find("Back")->GetComponent<Button>()->Press();
    Step();
    EXPECT_EQ(loaded().back(), "TitleScene");
    const auto place = PositionData::LoadPositionData();
    EXPECT_EQ(place->sceneName, "TitleScene");
    // The crest stays in the record although the title does not need one.
    EXPECT_EQ(place->kamonName, "k002");
}

// The paper behind the title and the map covers every screen shape edge to edge, at its own shape.
TEST_F(StartupFlowTest, TheBackgroundCoversTheWholeScreenAtEveryShape) {
    Boot();
    const engine::Vec2 screens[] = {{1440, 1080}, {1920, 1080}, {1280, 720}, {2400, 1080}, {1080, 1920}};
    for (const engine::Vec2 screen : screens) {
        engine().input().SetScreenSize(screen);
        // A frame has to run after the size changes, so that the layout is measured for the new
        // screen.
        Step();
        const GameObject* waves = engine::Engine::Current().Find("Waves");
        ASSERT_NE(waves, nullptr);
        auto* canvas = waves->GetComponentInParent<engine::Canvas>();
        // The right-hand matrix applies first: from the picture's own rectangle to the canvas,
        // then from the canvas to screen pixels.
        const engine::Affine2 toScreen = canvas->Fit(screen) * waves->rect().CanvasMatrix();
        const engine::RectF local = waves->rect().rect();
        const engine::Vec2 a = toScreen.Apply(local.min());
        const engine::Vec2 b = toScreen.Apply({local.xMax(), local.yMax()});
        // The corners are sorted because the mapping may turn an axis over, which would leave the
        // minimum corner at the larger coordinate.
        const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
        // Half a pixel is allowed for rounding at each edge. Overhang is expected: at 16:9,
        // covering 1440x1080 takes a picture at least 1920 wide, and covering 2400x1080 takes one
        // at least 1350 high.
        EXPECT_TRUE(x0 <= 0.5f && y0 <= 0.5f && x1 >= screen.x - 0.5f && y1 >= screen.y - 0.5f)
            << screen.x << "x" << screen.y << ": " << x0 << "," << y0 << " to " << x1 << "," << y1;
        EXPECT_NEAR((x1 - x0) / (y1 - y0), 16.0f / 9, 1e-3) << "the picture keeps its shape";
    }
}

}  // namespace

namespace {

// The title begun in the collection (the ordinary way back from a crest's map) writes every caption
// of its menu, the About button's too, which is hidden while the list is open.
TEST(TitleCaptions, EveryMenuCaptionIsWrittenWhenTheTitleBeginsInTheCollection) {
    // The fixture is made directly, so the two-crest master of the tests above is not installed
    // here.
    testing_support::GameFixture game;
    game.platform().language = "en";
    ProgressData progress;
    progress.points = 100;
    // The map opened below belongs to this crest, so it is stored as released, with 25 stages
    // unsolved.
    progress.kamonDatas.push_back({"k001", KamonState::Release, std::vector<StageState>(25, StageState::Incomplete)});
    ProgressData::SaveProgressData(progress);
    game.BootInto("StageScene", "k001", 0);
    game.Tap("Escape");  // the map's back: the list
    game.Step(30);
    game.Tap("Escape");  // the list's back: the title
    game.Step(30);
    // This must hold before the captions are read, since the lookup below uses the buttons it
    // finds without a check.
    ASSERT_EQ(game.loaded().back(), "TitleScene");
    const auto caption = [](const char* button) {
        return engine::Engine::Current().Find(button)->GetComponentInChildren<engine::Text>(true)->text();
    };
    EXPECT_EQ(caption("About"), "About Kenmora");
    EXPECT_EQ(caption("Start"), "Start");
}

}  // namespace

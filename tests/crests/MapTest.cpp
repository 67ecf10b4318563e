// The crest map in its scene: how each tile is framed for every crest state, stage state and stage
// kind, which tiles take touches, the name plate, the keys, the celebration of a pending clear and
// what is recorded when the app stops in the middle of it; and the stage label.

#include <gtest/gtest.h>

#include <algorithm>

#include "const/CO.h"
#include "crests/CommonScript.h"
#include "crests/DisplayStageLabel.h"
#include "crests/StageKeys.h"
#include "crests/StagePartsController.h"
#include "crests/StageTimesView.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/PositionData.h"
#include "records/ProgressData.h"
#include "records/StageRecords.h"
#include "records/StateIO.h"
#include "shell/DialogHandler.h"
#include "shell/Localize.h"
#include "support/EngineSupport.h"
#include "support/GameSupport.h"

namespace {

using engine::Engine;
using K = StageKind;
using S = StageState;

// Stage i of the test crest: kinds in turn, states in runs of six, so every kind meets both states.
K KindOf(int i) { return static_cast<K>(i % 6); }
S StateOf(int i) { return (i / 6) % 2 == 1 ? S::Complete : S::Incomplete; }

class Map : public ::testing::Test, public testing_support::GameFixture {
public:
    Map() { engine::Analytics::Install(analytics); }
    ~Map() override { engine::Analytics::Install(nullptr); }

    // The shipped crest k001 with the given kinds, in the given state, first in the master and
    // the progress.
    void Crest(KamonState state, const std::vector<K>& kinds, const std::vector<S>& states) {
        std::string master = R"({"kamonMasters":[{"kamonName":"k001","kamonJpnName":"丸に一つ引","stageKind":[)";
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            master += (i ? "," : "") + std::to_string(static_cast<int>(kinds[i]));
        }
        resources().memory().AddText(std::string(CO::MASTER_FILE_NAME), master + "]}]}");
        ProgressData progress;
        progress.points = 100;
        KamonData crest;
        crest.kamonName = "k001";
        crest.kamonState = state;
        crest.stageStates = states;
        progress.kamonDatas.push_back(crest);
        ProgressData::SaveProgressData(progress);
    }
    void MixedCrest(KamonState state) {
        std::vector<K> kinds;
        std::vector<S> states;
        for (int i = 0; i < 25; ++i) {
            kinds.push_back(KindOf(i));
            states.push_back(state == KamonState::Complete ? S::Complete : StateOf(i));
        }
        Crest(state, kinds, states);
    }
    // A crest of 25 Target stages, all solved but the listed ones.
    void TargetCrest(std::vector<int> unsolved) {
        std::vector<S> states(25, S::Complete);
        for (int i : unsolved) {
            states[static_cast<std::size_t>(i)] = S::Incomplete;
        }
        Crest(KamonState::Release, std::vector<K>(25, K::Target), states);
    }
    // Opens the map with a clear of stage pending, as the puzzle leaves it.
    void BootPending(int stage) {
        PositionData place;
        place.sceneName = "StageScene";
        place.kamonName = "k001";
        place.stageId = stage;
        place.isStageClear = true;
        place.clearStageId = stage;
        place.tilesize = 24;
        PositionData::SavePositionData(place);
        engine().LoadSceneNow(std::string(CO::TITLE_SCENE));
        Step(2);
    }
    StagePartsController& Tile(int i) {
        return *Engine::Current().Find("Stage" + std::to_string(i))->GetComponent<StagePartsController>();
    }
    engine::Image& Named(const char* name) { return *Engine::Current().Find(name)->GetComponent<engine::Image>(); }
    std::string PlateText() { return Engine::Current().Find("StageNameText")->GetComponent<engine::Text>()->text(); }
    int Reports(const std::string& event) {
        return static_cast<int>(std::count_if(analytics->reports.begin(), analytics->reports.end(),
                                              [&](const auto& r) { return r.event == event && r.sink == "service"; }));
    }
    // The map's keys while they are active, or null.
    StageKeys* Keys() {
        auto* machine = Engine::Current().Find("StageFlow")->GetComponent<engine::fsm::StateMachine>();
        for (const auto& b : machine->currentState()->behaviours()) {
            if (auto* k = dynamic_cast<StageKeys*>(b.get())) {
                return k;
            }
        }
        return nullptr;
    }
    std::shared_ptr<engine::RecordingAnalytics> analytics = std::make_shared<engine::RecordingAnalytics>();
};

TEST_F(Map, EachTileIsFramedByTheCrestsStateAndItsStagesStateAndKind) {
    for (KamonState crest : {KamonState::Release, KamonState::Complete}) {
        SCOPED_TRACE(static_cast<int>(crest));
        Restart();
        MixedCrest(crest);
        BootInto("StageScene", "k001", 0);
        ASSERT_EQ(loaded().back(), "StageScene");
        CommonScript& common = *Engine::Current().FindComponent<CommonScript>();
        for (int i = 0; i < 25; ++i) {
            SCOPED_TRACE(i);
            const K kind = KindOf(i);
            const S state = crest == KamonState::Complete ? S::Complete : StateOf(i);
            const bool open = IsPlayable(kind) && state == S::Incomplete;
            StagePartsController& tile = Tile(i);
            EXPECT_EQ(tile.stageId(), i);
            EXPECT_EQ(tile.sprite(), common.GetKamonPartsSprite("k001", i, kind, state));
            EXPECT_EQ(tile.raycastTarget(), open) << "only unsolved playable stages take a touch";
            EXPECT_EQ(tile.masked(), !open);
            EXPECT_EQ(tile.imageGoldActive(), !open);
            if (!open) {
                EXPECT_EQ(tile.imageGoldColor(), crest == KamonState::Complete ? engine::Color::White() : engine::Color::Black());
            }
        }
        const bool complete = crest == KamonState::Complete;
        EXPECT_EQ(Named("StagePartsBack").color(), complete ? engine::Color::Black() : engine::Color::White());
        EXPECT_EQ(Named("StageName").color(),
                  complete ? CO::COLOR_COMPLEATE_KAMONNAME_BACK : CO::COLOR_RELEASE_KAMONNAME_BACK);
        EXPECT_EQ(PlateText(), complete ? "丸に一つ引" : "？？？？？");
        EXPECT_TRUE(Engine::Current().Find("StageWaku")->activeSelf());
    }
}

TEST_F(Map, APendingClearLeavesNoTileTouchableUntilItIsRecorded) {
    TargetCrest({3, 24});
    BootPending(24);
    ASSERT_EQ(loaded().back(), "StageScene");
    EXPECT_FALSE(Tile(3).raycastTarget());
    EXPECT_FALSE(Tile(24).raycastTarget());
    EXPECT_TRUE(Engine::Current().Find("Compleate")->activeSelf()) << "the solved picture is shown";
    Step(60 * 3);
    EXPECT_TRUE(Tile(3).raycastTarget());
    EXPECT_FALSE(Tile(24).raycastTarget());
    EXPECT_TRUE(Tile(24).masked()) << "the solved stage now shows its picture with the overlay";
    EXPECT_FALSE(Engine::Current().Find("Compleate")->activeSelf());
    // The solved picture has landed exactly on its tile.
    const engine::GameObject& picture = *Engine::Current().Find("Compleate");
    const engine::Vec2 at = picture.rect().anchoredPosition();
    EXPECT_NEAR(at.x, -165, 1e-3);
    EXPECT_NEAR(at.y, 105, 1e-3);
    EXPECT_NEAR(picture.rect().sizeDelta().x * picture.rect().localScale().x, 90, 1e-3);
    EXPECT_EQ(ProgressData::LoadProgressData()->Find("k001")->stageStates[24], S::Complete);
    EXPECT_FALSE(PositionData::LoadPositionData()->isStageClear);
    EXPECT_EQ(Reports("stage_clear"), 1);
    EXPECT_EQ(Reports("kamon_complete_all"), 0);
    EXPECT_TRUE(log().empty()) << log().front();
}

// The app stops at any moment of the celebration; the next start records the clear exactly once,
// counts it once for the review question, and plays the crest's celebration again unless it was
// seen to its end.
TEST_F(Map, LeavingInTheMiddleOfACelebrationRecordsTheClearOnce) {
    const auto flowState = [] {
        return Engine::Current().Find("StageFlow")->GetComponent<engine::fsm::StateMachine>()->currentState()->name();
    };
    for (int stopAt : {1, 30, 70, 110, 125, 200, 300, 400, 520, 640, 800}) {
        SCOPED_TRACE(stopAt);
        Restart();
        analytics->reports.clear();
        TargetCrest({7});  // the last stage: the crest celebration follows
        StateIO::ReminderReviewData review;
        review.reviewCount = 1;  // no question stops the flow
        StateIO::UpdateReminderReviewData(review);
        BootPending(7);
        bool seen = false;
        for (int i = 0; i < stopAt; ++i) {
            Step();
            seen = seen || flowState() == "Idle";
        }
        Restart();
        engine().LoadSceneNow(std::string(CO::TITLE_SCENE));
        bool replayed = false;
        for (int i = 0; i < 60 * 11; ++i) {
            Step();
            replayed = replayed || (loaded().back() == "StageScene" && flowState() == "Celebrate");
        }
        ASSERT_EQ(loaded().back(), "StageScene");
        EXPECT_EQ(flowState(), "Idle");
        EXPECT_EQ(replayed, !seen) << "the celebration plays again exactly when it was not seen to its end";
        const auto progress = ProgressData::LoadProgressData();
        EXPECT_EQ(progress->Find("k001")->stageStates[7], S::Complete);
        EXPECT_EQ(progress->Find("k001")->kamonState, KamonState::Complete);
        EXPECT_FALSE(PositionData::LoadPositionData()->isStageClear);
        EXPECT_FALSE(PositionData::LoadPositionData()->isKamonClear);
        EXPECT_EQ(StateIO::LoadReminderReviewData().clearStageCount, 1);
        EXPECT_EQ(StateIO::LoadReminderReviewData().clearKamonCount, 1);
        EXPECT_EQ(Reports("stage_clear"), 1);
        EXPECT_EQ(Reports("kamon_complete_all"), 1);
        EXPECT_EQ(PlateText(), "丸に一つ引");
        EXPECT_EQ(Named("StagePartsBack").color(), engine::Color::Black());
    }
}

TEST_F(Map, KeysAndTheBackButtonDuringACelebrationDoNotBreakIt) {
    TargetCrest({24});
    StateIO::ReminderReviewData review;
    review.reviewCount = 1;
    StateIO::UpdateReminderReviewData(review);
    BootPending(24);
    engine::Button& back = *Engine::Current().Find("Back")->GetComponent<engine::Button>();
    const auto flowState = [] {
        return Engine::Current().Find("StageFlow")->GetComponent<engine::fsm::StateMachine>()->currentState()->name();
    };
    const char* keys[] = {"Return", "Escape", "Left", "Z", "X"};
    for (int i = 0; i < 60 * 10 && flowState() != "Idle"; ++i) {
        Tap(keys[i % 5]);
        if (flowState() != "Idle") {
            back.Press();
        }
    }
    EXPECT_EQ(loaded().back(), "StageScene");
    EXPECT_EQ(flowState(), "Idle");
    EXPECT_EQ(ProgressData::LoadProgressData()->Find("k001")->kamonState, KamonState::Complete);
    EXPECT_EQ(Reports("stage_clear"), 1);
    EXPECT_EQ(PlateText(), "丸に一つ引");
}

// The progress was saved and the place was not (the app stopped between the two writes): the map
// only stops waiting for the clear.
TEST_F(Map, AClearTheProgressAlreadyHoldsIsNotRecordedAgain) {
    TargetCrest({});
    BootPending(5);
    Step(60 * 6);
    EXPECT_FALSE(PositionData::LoadPositionData()->isStageClear);
    EXPECT_EQ(Reports("stage_clear"), 0);
    EXPECT_FALSE(Engine::Current().Find("Compleate")->activeSelf());
}

TEST_F(Map, KeysMoveOverTheTouchableTilesStartAStageAndGoBack) {
    TargetCrest({2, 4, 12});
    UseKeys();
    BootInto("StageScene", "k001", 0);
    Step(2);
    const auto focused = [this] { return Keys() != nullptr ? Keys()->focused() : -100; };
    EXPECT_EQ(focused(), 2) << "the first unsolved stage";
    Tap("Right");
    EXPECT_EQ(focused(), 4);
    Tap("Down");
    EXPECT_EQ(focused(), 12);
    Tap("Up");
    EXPECT_EQ(focused(), 2) << "straight up is nearer than across";
    Tap("Right");
    Tap("Right");
    EXPECT_EQ(focused(), -1) << "the back button lies right of the map, in the bottom corner";
    Tap("Left");
    EXPECT_EQ(focused(), 12);
    Tap("Return");
    Tap("Left");  // a key while the stage starts changes nothing
    Step(30);
    ASSERT_EQ(loaded().back(), "PazzleScene");
    EXPECT_EQ(PositionData::LoadPositionData()->stageId, 12);
    EXPECT_EQ(ProgressData::LoadProgressData()->points, 100) << "starting a stage is free";
    // Back on the map from that stage (as a retire brings the player), the back key returns to the list.
    Restart();
    BootInto("StageScene", "k001", 12);
    Step(2);
    EXPECT_EQ(focused(), 12) << "the stage just left";
    Tap("Escape");
    Step(2);
    EXPECT_EQ(loaded().back(), "TitleScene");
    EXPECT_EQ(PositionData::LoadPositionData()->kamonName, "k001");
    EXPECT_TRUE(Engine::Current().Find("Collection")->activeSelf()) << "back in the list of crests";
}

// The focus opens on the stored stage when it is still to play (left unsolved), else on the next one
// still to play after it in reading order (back from solving it).
TEST_F(Map, TheFocusOpensOnTheNextStageStillToPlay) {
    const std::pair<int, int> cases[] = {{2, 4}, {4, 4}, {5, 12}, {13, 4}, {24, 4}};  // stored stage, focused
    for (const auto& [stored, expected] : cases) {
        Restart();
        TargetCrest({4, 12});
        UseKeys();
        BootInto("StageScene", "k001", stored);
        Step(2);
        ASSERT_NE(Keys(), nullptr);
        EXPECT_EQ(Keys()->focused(), expected) << "from stage " << stored;
    }
}

// A solved tile shows its best time while the focus or the mouse is on it; the crest's total is
// under the plate; a confirm key on a solved tile starts nothing.
TEST_F(Map, ASolvedTileShowsItsBestTimeUnderTheFocusOrTheMouse) {
    TargetCrest({2, 4, 12});
    StageRecords times;
    times.Solved("k001", 3, 75, 0);
    times.Solved("k001", 3, 90, 0);  // slower: the best stays
    times.Solved("k001", 7, 200, 0);
    times.Solved("k001", 12, 30, 0);  // unsolved again in the progress: not shown
    StageRecords::Save(times);
    UseKeys();
    BootInto("StageScene", "k001", 0);
    Step(2);
    auto& view = *Engine::Current().FindComponent<StageTimesView>();
    const auto text = [](const char* name) { return Engine::Current().Find(name)->GetComponentInChildren<engine::Text>()->text(); };
    EXPECT_EQ(text("TotalTime"), "Total 4:35") << "the solved stages' best times added up";
    ASSERT_EQ(Keys()->focused(), 2);
    EXPECT_EQ(view.shownStage(), -1) << "an unsolved tile has no time";
    Tap("Right");
    EXPECT_EQ(Keys()->focused(), 3) << "a timed solved tile takes the focus";
    EXPECT_EQ(view.shownStage(), 3);
    EXPECT_TRUE(Engine::Current().Find("TileTime")->activeSelf());
    EXPECT_EQ(text("TileTime"), "Best 1:15");
    Tap("Return");
    Step(30);
    EXPECT_EQ(loaded().back(), "StageScene") << "a solved tile starts nothing";
    Tap("Right");
    EXPECT_EQ(Keys()->focused(), 4) << "an untimed solved tile is passed over";
    EXPECT_FALSE(Engine::Current().Find("TileTime")->activeSelf());
    // The mouse over stage 7 shows its time, whatever the focus.
    engine::GameObject* spot = Engine::Current().Find("TimeSpots")->children()[7].get();
    engine::PointerEvent move;
    move.kind = engine::PointerEvent::Kind::Move;
    move.pointerId = -1;
    move.position = spot->GetComponentInParent<engine::Canvas>()->toScreen().Apply(spot->rect().CanvasPosition());
    engine().input().Queue(move);
    Step();
    EXPECT_EQ(view.shownStage(), 7);
    EXPECT_EQ(text("TileTime"), "Best 3:20");
}

// A complete crest's share button is reached by keys; sharing keeps the focus on it, and the
// button is not in the shot.
TEST_F(Map, KeysShareACompleteCrestAndTheFocusStaysOnTheShareButton) {
    testing_support::CapturedShots shots;
    MixedCrest(KamonState::Complete);
    BootInto("StageScene", "k001", 0);
    Step(2);
    auto* share = Engine::Current().Find("Share");
    ASSERT_TRUE(share->activeInHierarchy());
    UseKeys();
    Tap("Up");  // from Back, the only control of a complete crest's map but the share button
    ASSERT_EQ(Keys()->focused(), -2);
    Tap("Return");
    EXPECT_FALSE(share->activeInHierarchy()) << "not in the shot";
    Step(10);
    ASSERT_EQ(platform().shares.size(), 1u);
    EXPECT_TRUE(share->activeInHierarchy());
    EXPECT_EQ(Keys()->focused(), -2);
    Tap("Return");
    Step(10);
    EXPECT_EQ(platform().shares.size(), 2u);
    EXPECT_EQ(shots.shots(), 2);
    EXPECT_EQ(loaded().back(), "StageScene");
}

TEST(StageLabel, TheCrestsFirstFourCharactersAndTheStageAsStoredWithTwoDigits) {
    struct Case {
        const char* name;
        int stage;
        const char* label;
    };
    for (const Case& c : {Case{"k012abc", 7, "k012-07"}, Case{"abcd", 0, "abcd-00"}, Case{"abcd", 24, "abcd-24"},
                          Case{"家紋一覧表", 3, "家紋一覧-03"}, Case{"ab", 5, "ab-05"}}) {
        EXPECT_EQ(DisplayStageLabel::Label(c.name, c.stage), c.label);
    }
}

// What a player reads: the crest's number and the stage from 1, the crest's name once it is known.
TEST(StageLabel, APlayerReadsTheCrestsNumberOrNameAndTheStageFromOne) {
    Localize::LoadFromText("KEY,JAPANESE,ENGLISH,CHINESE,KOREAN\nMSG_CREST_NUMBER,家紋 {0},Crest {0},家纹 {0},가문 {0}\n"
                           "MSG_STAGE_NUMBER,ステージ {0},Stage {0},关卡 {0},스테이지 {0}\n");
    Localize::SetLocalizeKey(Localize::EN);
    KamonMaster crest;
    crest.kamonName = "k016";
    crest.kamonEngName = "Three Commas";
    KamonData playing, complete;
    playing.kamonState = KamonState::Release;
    complete.kamonState = KamonState::Complete;
    EXPECT_EQ(DisplayStageLabel::PlayerLabel(16, &crest, &playing, 1), "Crest 16 · Stage 2");
    EXPECT_EQ(DisplayStageLabel::PlayerLabel(16, &crest, &complete, 24), "Three Commas · Stage 25");
    EXPECT_EQ(DisplayStageLabel::PlayerLabel(16, &crest, nullptr, 0), "Crest 16 · Stage 1");
    EXPECT_EQ(DisplayStageLabel::PlayerLabel(0, nullptr, nullptr, 3), "Stage 4") << "a crest not in the master";
    Localize::SetLocalizeKey(Localize::JP);
    EXPECT_EQ(DisplayStageLabel::PlayerLabel(7, &crest, &playing, 0), "家紋 7 · ステージ 1");
}

}  // namespace

// The collection list in the title scene: rows of five crests, what a cell shows for each state, the
// loading routine and recycling, selection, the stored scroll position, keys, the unlock from a
// fresh start, and the bonuses on start.

#include <gtest/gtest.h>

#include <algorithm>

#include "const/CO.h"
#include "crests/CellView.h"
#include "crests/DisplayKamonIcons.h"
#include "engine/input/InputSystem.h"
#include "crests/RowCellView.h"
#include "engine/core/JsonRecord.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "frame/ChangePointStatus.h"
#include "records/PositionData.h"
#include "records/ProgressData.h"
#include "shell/DialogHandler.h"
#include "support/GameSupport.h"
#include "support/ModelSupport.h"

namespace {

using engine::Engine;

class Collection : public ::testing::Test, public testing_support::GameFixture {
public:
    // A master of `count` crests named c000, c001, ...; crest 1 released, crest 2 complete.
    void Master(int count) {
        std::string master = R"({"kamonMasters":[)";
        ProgressData progress;
        progress.points = 100;
        for (int i = 0; i < count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "c%03d", i);
            master += std::string(i ? "," : "") + R"({"kamonName":")" + name +
                      R"(","kamonJpnName":"紋","stageKind":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1]})";
            KamonData data;
            data.kamonName = name;
            data.kamonState = i == 1 ? KamonState::Release : i == 2 ? KamonState::Complete : KamonState::Sealed;
            data.stageStates.assign(25, i == 2 ? StageState::Complete : StageState::Incomplete);
            progress.kamonDatas.push_back(data);
        }
        resources().memory().AddText(std::string(CO::MASTER_FILE_NAME), master + "]}");
        ProgressData::SaveProgressData(progress);
    }
    // Boots the title and opens the collection with the keyboard.
    void OpenList() {
        BootInto("TitleScene", "", 0);
        Tap("Return");
        Step();
    }
    engine::ListView& List() { return *Engine::Current().FindComponent<engine::ListView>(); }
    std::vector<CellView*> Rows() {
        std::vector<CellView*> rows;
        for (const auto& child : List().content().children()) {
            if (child->activeSelf()) {
                rows.push_back(child->GetComponent<CellView>());
            }
        }
        return rows;
    }
    RowCellView* CellOf(int item) {
        for (CellView* row : Rows()) {
            for (RowCellView* cell : row->rowCellViews) {
                if (cell->data() != nullptr && cell->DataIndex() == item) {
                    return cell;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(Collection, TwelveCrestsMakeThreeRowsAndTheLastHidesItsSpareCells) {
    Master(12);
    OpenList();
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[2]->gameObject().name(), "Cell 10 to 14");
    int shown = 0;
    for (RowCellView* cell : Rows()[2]->rowCellViews) {
        shown += cell->container->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 2);
}

TEST_F(Collection, NoCrestMakesNoRow) {
    Master(0);
    OpenList();
    EXPECT_TRUE(Rows().empty());
}

TEST_F(Collection, EachStateShowsItsCellOnceThePicturesAreLoaded) {
    Master(3);
    OpenList();
    RowCellView& sealed = *CellOf(0);
    RowCellView& released = *CellOf(1);
    RowCellView& complete = *CellOf(2);
    Step(2);
    EXPECT_TRUE(sealed.lockObject->activeSelf());
    EXPECT_EQ(sealed.pointText_text->text(), "30");
    EXPECT_TRUE(sealed.pointImageObject->activeSelf());
    EXPECT_FALSE(sealed.loadingObject->activeSelf());
    EXPECT_TRUE(sealed.kamonObject->activeSelf()) << "the crest's outline, faint behind the lock";
    EXPECT_EQ(sealed.kamonBack_Group->alpha(), kSealedOutlineAlpha);
    EXPECT_EQ(sealed.selectionPanel->color(), engine::Color::White());
    EXPECT_TRUE(complete.loadingObject->activeSelf()) << "still loading";
    EXPECT_EQ(complete.loading_Image->color(), engine::Color::White());
    EXPECT_EQ(complete.kamonBack_Group->alpha(), 0) << "a half-built crest is never seen";
    Step(27);
    for (RowCellView* cell : {&released, &complete}) {
        EXPECT_FALSE(cell->loadingObject->activeSelf());
        EXPECT_EQ(cell->kamonBack_Group->alpha(), 1);
        EXPECT_FALSE(cell->lockObject->activeSelf());
    }
    EXPECT_EQ(complete.selectionPanel->color(), engine::Color::Black());
    for (engine::GameObject* gold : complete._imageGold) {
        EXPECT_TRUE(gold->activeSelf());
        EXPECT_EQ(gold->GetComponent<engine::Image>()->color(), engine::Color::White());
    }
    EXPECT_FALSE(released._imageGold[0]->activeSelf()) << "an incomplete playable stage shows its placeholder";
    EXPECT_TRUE(released._imageGold[24]->activeSelf()) << "an open stage shows in black";
}

TEST_F(Collection, AFastScrollRecyclesCellsAndNeverShowsACrestInTheWrongCell) {
    Master(55);
    OpenList();
    const std::size_t routinesAtRest = Engine::Current().routines().count();
    for (int step = 0; step <= 40; ++step) {
        List().SetNormalizedScrollPosition(static_cast<float>(step % 21) / 20.0f);
        Step();
        for (CellView* row : Rows()) {
            for (std::size_t k = 0; k < row->rowCellViews.size(); ++k) {
                const RowCellView* cell = row->rowCellViews[k];
                if (cell->data() == nullptr) {
                    continue;
                }
                EXPECT_EQ(cell->DataIndex(), row->dataIndex() * 5 + static_cast<int>(k));
                char name[16];
                std::snprintf(name, sizeof name, "c%03d", cell->DataIndex());
                EXPECT_EQ(cell->data()->master.kamonName, name);
            }
        }
    }
    Step(40);
    EXPECT_LE(Engine::Current().routines().count(), routinesAtRest + 1) << "recycled cells' routines stopped";
    EXPECT_LE(Rows().size(), 8u) << "only the rows in view exist";
}

TEST_F(Collection, ARecycledCellStopsLoadingThePicturesOfItsOldCrest) {
    Master(55);
    OpenList();
    RowCellView* cell = CellOf(1);  // released: 25 parts to load
    ASSERT_TRUE(cell->loading());
    const engine::RoutineHandle loading = cell->loadingRoutine();
    List().SetNormalizedScrollPosition(1);
    Step();
    EXPECT_FALSE(Engine::Current().routines().IsRunning(loading));
    EXPECT_NE(cell->DataIndex(), 1);
}

TEST_F(Collection, SelectingACellSelectsItsCrestAlone) {
    Master(12);
    OpenList();
    Step(30);
    RowCellView& seventh = *CellOf(7);
    seventh.OnSelected();
    for (int i = 0; i < 12; ++i) {
        if (RowCellView* cell = CellOf(i)) {
            EXPECT_EQ(cell->data()->Selected(), i == 7) << i;
        }
    }
    EXPECT_EQ(seventh.selectionPanel->color(), seventh.selectedColor);
}

// Keys alone from a fresh start: Return on the title's start, Return on the first crest, Return on
// the question's yes: 30 points spent, the crest in play, its map open.
TEST_F(Collection, KeysAloneUnlockASealedCrestAndOpenItsMap) {
    BootInto("TitleScene", "", 0);
    Tap("Return");
    Step(3);
    Tap("Right");
    Tap("Left");
    Tap("Return");
    ASSERT_EQ(DialogHandler::OpenCount(), 1);
    Tap("Return");  // a quick second Return does not answer the question
    EXPECT_EQ(DialogHandler::OpenCount(), 1);
    Step(20);
    Tap("Return");
    Step(3);
    // The unlock is stored at once; the map opens once the -30 has been seen.
    EXPECT_EQ(loaded().back(), "TitleScene");
    EXPECT_EQ(ProgressData::LoadProgressData()->points, 70);
    EXPECT_EQ(Engine::Current().Find("ChangePoint")->GetComponent<engine::Text>()->text(), "-30");
    Step(45);
    EXPECT_EQ(loaded().back(), "StageScene");
    const auto progress = ProgressData::LoadProgressData();
    EXPECT_EQ(progress->points, 70);
    EXPECT_EQ(progress->kamonDatas.front().kamonState, KamonState::Release);
    EXPECT_EQ(PositionData::LoadPositionData()->kamonName, progress->kamonDatas.front().kamonName);
    // The crest's map answers keys too: Escape back to the list, where Return on the crest opens it
    // again; Return on the map plays its first stage.
    Step(2);
    Tap("Escape");
    Step(2);
    EXPECT_EQ(loaded().back(), "TitleScene");
    Step(2);
    ASSERT_NE(Engine::Current().FindComponent<engine::ListView>(), nullptr);
    EXPECT_TRUE(List().gameObject().activeInHierarchy()) << "back from a map is back in the list";
    Tap("Return");
    Step(2);
    EXPECT_EQ(loaded().back(), "StageScene");
    Step(2);
    Tap("Return");
    Step(30);
    EXPECT_EQ(loaded().back(), "PazzleScene");
}

TEST_F(Collection, TheListReopensWhereItWasLeftAndTheFocusOnTheCrestOfThePlace) {
    Master(55);
    ProgressData progress = *ProgressData::LoadProgressData();
    progress.kamonDatas[40].kamonState = KamonState::Release;
    ProgressData::SaveProgressData(progress);
    OpenList();
    for (int i = 0; i < 8; ++i) {
        Tap("Down");
    }
    Tap("Return");  // c040 is released: straight to its map
    Step(2);
    ASSERT_EQ(loaded().back(), "StageScene");
    const auto place = PositionData::LoadPositionData();
    EXPECT_EQ(place->kamonName, "c040");
    EXPECT_GT(place->scrollPosition, 0.5f);
    Restart();
    place->sceneName = "TitleScene";
    PositionData::SavePositionData(*place);
    engine().LoadSceneNow("TitleScene");
    Step(2);
    // The place is the list with a crest named: the start opens the list itself.
    EXPECT_NEAR(List().NormalizedScrollPosition(), place->scrollPosition, 1e-4);
    Tap("Return");
    Step(2);
    EXPECT_EQ(PositionData::LoadPositionData()->kamonName, "c040") << "the focus opened on the crest of the place";
}

// A stored bonus date ten days back: the welcome-back bonus of 15, reported once; the same day
// again grants nothing.
// A quit with the list open (opened from the title, no crest touched yet) comes back to the list.
TEST_F(Collection, AQuitWithTheListOpenComesBackToTheList) {
    BootInto("TitleScene", "", 0);
    Tap("Return");
    Step(3);
    ASSERT_TRUE(List().gameObject().activeInHierarchy());
    Restart();
    engine().LoadSceneNow(std::string(CO::TITLE_SCENE));
    Step(5);
    ASSERT_NE(Engine::Current().FindComponent<engine::ListView>(), nullptr);
    EXPECT_TRUE(List().gameObject().activeInHierarchy());
    // Back on the title, a quit comes back to the title.
    Tap("Escape");
    Step(3);
    Restart();
    engine().LoadSceneNow(std::string(CO::TITLE_SCENE));
    Step(5);
    EXPECT_FALSE(List().gameObject().activeInHierarchy());
}

TEST_F(Collection, TheTitleGrantsTheBonusOnStartOnce) {
    auto clock = std::make_shared<engine::ManualClock>(engine::Clock::System()->Now());
    engine::Clock::Install(clock);
    auto analytics = std::make_shared<engine::RecordingAnalytics>();
    engine::Analytics::Install(analytics);
    Master(3);
    ChangePointStatus::DailyBonus date;
    date.dateTime = engine::LocalTime::Format(engine::LocalTime::LocalMidnight(clock->Now() - std::chrono::hours(240)));
    store().SetString(CO::KEY_DAILYBONUS_PREFS, engine::json::ToJson(date));
    BootInto("TitleScene", "", 0);
    EXPECT_EQ(ProgressData::LoadProgressData()->points, 115);
    // The bonus is reported once (the start's own app-open report comes and goes on its own time).
    const auto bonuses = [&] {
        return std::count_if(analytics->reports.begin(), analytics->reports.end(),
                             [](const auto& r) { return r.event == "welcome_back_bonus"; });
    };
    EXPECT_EQ(bonuses(), 1);
    Restart();
    BootInto("TitleScene", "", 0);
    EXPECT_EQ(ProgressData::LoadProgressData()->points, 115);
    EXPECT_EQ(bonuses(), 1);
    // Staying on the title into the next day brings that day's bonus.
    clock->Set(engine::LocalTime::LocalMidnight(clock->Now()) + std::chrono::hours(24) + std::chrono::seconds(1));
    Step(2);
    EXPECT_EQ(ProgressData::LoadProgressData()->points, 120);
    engine::Clock::Install(nullptr);
    engine::Analytics::Install(nullptr);
}

// Five crests to a row at 16:9; a wider screen takes one more for each row's width it has over it,
// up to seven.
TEST_F(Collection, AWiderScreenHoldsMoreCrestsToARow) {
    Master(30);
    for (const auto& [size, columns] : {std::pair{engine::Vec2{1920, 1080}, 5u}, std::pair{engine::Vec2{1280, 960}, 5u},
                                        std::pair{engine::Vec2{2400, 1080}, 7u}, std::pair{engine::Vec2{3200, 1080}, 7u}}) {
        engine().input().SetScreenSize(size);
        OpenList();
        ASSERT_FALSE(Rows().empty());
        EXPECT_EQ(Rows()[0]->rowCellViews.size(), columns) << size.x << "x" << size.y;
        const auto& second = Rows().at(1)->rowCellViews;
        EXPECT_EQ(second.front(), CellOf(static_cast<int>(columns))) << "the next crest begins the next row";
    }
}

}  // namespace

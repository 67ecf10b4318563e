// The adverts as the player meets them: the game's own house adverts behind the reward button of
// the list, played with keys alone, and the interstitial before every third stage start.

#include <gtest/gtest.h>

#include "const/CO.h"
#include "crests/CheckInterstitialTurn.h"
#include "engine/core/Engine.h"
#include "engine/platform/Adverts.h"
#include "engine/ui/Text.h"
#include "records/GameMaster.h"
#include "records/ProgressData.h"
#include "frame/ToastController.h"
#include "services/HouseAdvertPanel.h"
#include "services/HouseAdverts.h"
#include "shell/DialogHandler.h"
#include "shell/Localize.h"
#include "support/GameSupport.h"

namespace {

using engine::Engine;

class HouseAdvertsTest : public ::testing::Test, public testing_support::GameFixture {
protected:
    explicit HouseAdvertsTest(HouseAdverts::Mode mode = HouseAdverts::Mode::Normal) {
        engine::Adverts::Install(std::make_shared<HouseAdverts>(mode));
        CheckInterstitialTurn::Reset();
    }
    ~HouseAdvertsTest() override { engine::Adverts::Install(nullptr); }

    // The title, then the list, with the rewarded advert loaded.
    void OpenList() {
        BootInto("TitleScene", "", 0);
        Tap("Return");
        Step(60);
    }
    bool Shown(const char* name) const {
        const auto* object = Engine::Current().Find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    HouseAdvertPanel* Panel() const { return Engine::Current().FindComponent<HouseAdvertPanel>(); }
    std::string Text(const char* name) const {
        return Panel()->gameObject().FindChild(name)->GetComponent<engine::Text>()->text();
    }
    int StoredPoints() const { return ProgressData::LoadProgressData()->points; }
};

// Up reaches the button, Return asks, Return says yes: the advert counts down and earns at its end,
// which adds 10 points, stored at once; closing it goes on, and the button hides until the next
// advert loads.
TEST_F(HouseAdvertsTest, WatchedToTheEndTheAdvertAddsTenPointsThatAreStored) {
    OpenList();
    ASSERT_TRUE(Shown("RewardButton")) << "a rewarded advert is ready";
    const int before = ProgressData::LoadProgressData()->points;
    Tap("Up");
    Tap("Return");
    ASSERT_EQ(DialogHandler::OpenCount(), 1) << "the offer";
    Step(20);  // a question takes confirming keys after its first moment
    Tap("Return");
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Text("Countdown"), Localize::GetFormatted("MSG_AD_REWARD_IN", "5"));
    Step(60 * 4);
    EXPECT_EQ(Text("Countdown"), Localize::GetFormatted("MSG_AD_REWARD_IN", "1"));
    Tap("Left");  // the list's keys rest under the advert
    Step(60);
    EXPECT_EQ(Text("Countdown"), Localize::Get("MSG_AD_REWARD_DONE"));
    EXPECT_EQ(StoredPoints(), before + CO::GET_REWARD_POINT) << "stored when earned: a quit now keeps it";
    EXPECT_EQ(Engine::Current().Find("ChangePoint")->GetComponent<engine::Text>()->text(), "+10");
    Tap("Return");
    Step();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(StoredPoints(), before + CO::GET_REWARD_POINT) << "once";
    EXPECT_FALSE(Shown("RewardButton")) << "until the next advert has loaded";
    Step(60);
    EXPECT_FALSE(Shown("RewardButton")) << "while its +10 floats there";
    Step(60);
    EXPECT_TRUE(Shown("RewardButton"));
}

// Skipped before its end, an advert earns nothing; so does a "no" to the offer.
TEST_F(HouseAdvertsTest, ClosedEarlyOrDeclinedNothingChanges) {
    OpenList();
    const int before = StoredPoints();
    Tap("Up");
    Tap("Return");
    Tap("Escape");  // no
    EXPECT_EQ(DialogHandler::OpenCount(), 0);
    EXPECT_EQ(Panel(), nullptr);
    Tap("Up");
    Tap("Return");
    Step(20);
    Tap("Return");
    Step(60 * 3);
    Tap("Escape");  // skip, two seconds early
    Step(60 * 3);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(StoredPoints(), before);
    EXPECT_EQ(Engine::Current().Find("NowPoint")->GetComponent<engine::Text>()->text(), std::to_string(before));
}

// With the points full, the reward key says so instead of offering an advert that would earn nothing.
TEST_F(HouseAdvertsTest, FullPointsAreToldBeforeAnyAdvert) {
    ProgressData progress;
    progress.points = CO::MAX_POINT;
    ProgressData::SaveProgressData(progress);
    OpenList();
    Tap("Up");
    Tap("Return");
    Step(2);
    EXPECT_EQ(DialogHandler::OpenCount(), 0);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Engine::Current().FindComponent<ToastController>()->_ToastText->text(), Localize::Get("MSG_POINTS_FULL"));
}

// An advert shows only a crest the player has completed (a map hides the others' names), and the
// game's title art while none is.
TEST_F(HouseAdvertsTest, AnAdvertShowsOnlyACompletedCrest) {
    for (const bool anyComplete : {false, true}) {
        Restart();
        ProgressData progress;
        progress.points = 100;
        const auto master = GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME);
        for (std::size_t i = 0; i < master->kamonMasters.size(); ++i) {
            const bool complete = anyComplete && i == 3;
            progress.kamonDatas.push_back({master->kamonMasters[i].kamonName,
                                           complete ? KamonState::Complete : KamonState::Release,
                                           std::vector<StageState>(25, complete ? StageState::Complete : StageState::Incomplete)});
        }
        ProgressData::SaveProgressData(progress);
        OpenList();
        Tap("Up");
        Tap("Return");
        Step(20);
        Tap("Return");
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(Text("CrestName"), anyComplete ? master->kamonMasters[3].kamonEngName : std::string("Kenmora"))
            << "the name in the player's language";
        EXPECT_EQ(Panel()->gameObject().FindChild("Card")->FindChild("TitleArt") != nullptr, !anyComplete);
        Tap("Escape");
        Step(2);
    }
}

// An interstitial before every third stage start of a run; it closes after 2 s, and the puzzle opens.
TEST_F(HouseAdvertsTest, EveryThirdStageStartShowsAnInterstitialThatClosesAfterTwoSeconds) {
    ProgressData progress;
    progress.points = 100;
    KamonData crest;
    crest.kamonName = "k001";
    crest.kamonState = KamonState::Release;
    crest.stageStates.assign(25, StageState::Incomplete);
    progress.kamonDatas.push_back(crest);
    ProgressData::SaveProgressData(progress);
    std::vector<bool> shown;
    for (int start = 0; start < 6; ++start) {
        engine().LoadSceneNow(std::string(CO::TITLE_SCENE));
        BootInto("StageScene", "k001", 0);
        Step(60);
        Tap("Return");  // the focused tile
        Step(30);
        shown.push_back(Panel() != nullptr);
        if (Panel() != nullptr) {
            EXPECT_FALSE(Shown("Close")) << "not closable at once";
            EXPECT_EQ(Text("Countdown"), Localize::GetFormatted("MSG_AD_CLOSE_IN", "2")) << "but it says when";
            Tap("Return");
            EXPECT_NE(Panel(), nullptr);
            Step(120);
            ASSERT_TRUE(Shown("Close"));
            EXPECT_EQ(Text("Countdown"), "");
            Tap("Return");
            Step(3);
        }
        EXPECT_EQ(loaded().back(), "PazzleScene") << "start " << start;
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));
}

class FailingAdvertsTest : public HouseAdvertsTest {
protected:
    FailingAdvertsTest() : HouseAdvertsTest(HouseAdverts::Mode::Fail) {}
};

// With no advert to show, the offer leads to the notice, and its button back to the list; the puzzle
// opens without one.
TEST_F(FailingAdvertsTest, TheOfferLeadsToTheNoAdvertNotice) {
    OpenList();
    ASSERT_TRUE(Shown("RewardButton"));
    Tap("Up");
    Tap("Return");
    Step(20);
    Tap("Return");
    EXPECT_EQ(Panel(), nullptr);
    ASSERT_EQ(DialogHandler::OpenCount(), 1);
    auto* notice = Engine::Current().FindComponent<DialogHandler>();
    EXPECT_EQ(notice->_title->text(), Localize::Get("MSG_CONF_NETWORK_TITLE"));
    EXPECT_EQ(notice->_ngButton, nullptr) << "one button";
    Step(20);
    Tap("Return");
    EXPECT_EQ(DialogHandler::OpenCount(), 0);
    Tap("Down");
    Tap("Return");  // the list takes keys again: the first crest's question
    EXPECT_EQ(DialogHandler::OpenCount(), 1);
}

}  // namespace

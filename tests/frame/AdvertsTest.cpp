// The adverts: how a showing ends picks the link, the reward button follows the rewarded advert's
// readiness, failed loads are retried every 3 s, and the service's answers are handled on the main
// thread whichever thread sends them.

#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/Adverts.h"
#include "engine/ui/UiBuilder.h"
#include "frame/ControllAds.h"
#include "frame/InterstitialAdAsset.h"
#include "frame/RewardedAdAsset.h"
#include "support/EngineSupport.h"

namespace {

using engine::AdvertFormat;
using engine::fsm::State;
using engine::fsm::StateMachine;
using Kind = ControllAds::AdKind;

class AdvertsTest : public ::testing::Test, public testing_support::EngineFixture {
protected:
    AdvertsTest() {
        engine::Adverts::Install(service);
        button = &engine::ui::MakeObject(canvas(), "PushReward", {0, 0}, {10, 10});
        button->SetActive(false);
        services->interstitialAdAsset = std::make_shared<InterstitialAdAsset>();
        services->interstitialAdAsset->Init("inter");
        services->rewardedAdAsset = std::make_shared<RewardedAdAsset>();
        services->rewardedAdAsset->Init("reward", button);
    }
    ~AdvertsTest() override { engine::Adverts::Install(nullptr); }

    // A machine that shows an advert of kind and lands in "Next", "Back" or "Fail".
    void Show(Kind kind) {
        machine = &scene().CreateObject("Flow").AddComponent<StateMachine>();
        State& show = machine->AddState("Show");
        auto& ads = show.Add<ControllAds>();
        ads.kind = kind;
        ads._PlatformServices.SetConstant(services);
        ads._NextState.Connect(machine->AddState("Next"));
        ads._BackState.Connect(machine->AddState("Back"));
        ads._FaildState.Connect(machine->AddState("Fail"));
        machine->SetStartState(show);
        Step();
    }
    std::string Where() const { return machine->currentState()->name(); }
    std::shared_ptr<engine::RecordingAdvert> Newest(AdvertFormat format) const { return service->Newest(format); }
    // Lets the service's answer reach the main thread.
    void Answer(const std::function<void()>& answer) {
        answer();
        Step();
    }

    std::shared_ptr<engine::RecordingAdverts> service = std::make_shared<engine::RecordingAdverts>();
    std::shared_ptr<PlatformServices> services = std::make_shared<PlatformServices>();
    engine::GameObject* button = nullptr;
    StateMachine* machine = nullptr;
};

TEST_F(AdvertsTest, EachAssetLoadsOneAdvertForItsUnitAtOnce) {
    ASSERT_EQ(service->created.size(), 2u);
    EXPECT_EQ(Newest(AdvertFormat::Interstitial)->unitId, "inter");
    EXPECT_EQ(Newest(AdvertFormat::Rewarded)->unitId, "reward");
    EXPECT_EQ(Newest(AdvertFormat::Interstitial)->loads, 1);
    EXPECT_EQ(Newest(AdvertFormat::Rewarded)->loads, 1);
    EXPECT_FALSE(button->activeSelf()) << "nothing to offer yet";
}

// How a showing ends, for each kind: the link it follows, whether the button shows, and whether a
// fresh advert is loading.
TEST_F(AdvertsTest, TheEndOfAShowingPicksTheLink) {
    struct Case {
        const char* what;
        Kind kind;
        bool loaded;
        std::function<void(engine::RecordingAdvert&)> play;
        const char* link;
    };
    const std::vector<Case> cases = {
        {"rewarded asked while still loading", Kind::Rewarded, false, nullptr, "Fail"},
        {"rewarded watched to the reward", Kind::Rewarded, true, [](engine::RecordingAdvert& a) { a.Earn(); a.Close(); }, "Next"},
        {"rewarded closed early", Kind::Rewarded, true, [](engine::RecordingAdvert& a) { a.Close(); }, "Back"},
        {"interstitial closed", Kind::NonRewardedx, true, [](engine::RecordingAdvert& a) { a.Close(); }, "Next"},
        {"interstitial asked while still loading", Kind::NonRewardedx, false, nullptr, "Fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        service->created.clear();
        services->interstitialAdAsset = std::make_shared<InterstitialAdAsset>();
        services->interstitialAdAsset->Init("inter");
        services->rewardedAdAsset = std::make_shared<RewardedAdAsset>();
        services->rewardedAdAsset->Init("reward", button);
        const AdvertFormat format = c.kind == Kind::Rewarded ? AdvertFormat::Rewarded : AdvertFormat::Interstitial;
        const auto advert = Newest(format);
        if (c.loaded) {
            Answer([&] { advert->FinishLoad(); });
        }
        if (c.kind == Kind::Rewarded) {
            EXPECT_EQ(button->activeSelf(), c.loaded) << "the button shows only while one is ready";
        }
        Show(c.kind);
        if (!c.loaded) {
            EXPECT_EQ(advert->shows, 0);
            EXPECT_EQ(Where(), c.link);
            continue;
        }
        ASSERT_EQ(advert->shows, 1);
        EXPECT_EQ(Where(), "Show") << "waits while the advert shows";
        EXPECT_FALSE(button->activeSelf()) << "no offer over a showing";
        Answer([&] { c.play(*advert); });
        EXPECT_EQ(Where(), c.link);
        const auto fresh = Newest(format);
        EXPECT_NE(fresh, advert) << "a fresh advert";
        EXPECT_EQ(fresh->loads, 1) << "loading at once";
        EXPECT_EQ(advert->destroyed, c.kind == Kind::NonRewardedx) << "the interstitial's old object is destroyed";
        EXPECT_FALSE(button->activeSelf()) << "hidden until the fresh one has loaded";
        Answer([&] { fresh->FinishLoad(); });
        const bool earned = std::string(c.link) == "Next" && c.kind == Kind::Rewarded;
        if (earned) {
            EXPECT_FALSE(button->activeSelf()) << "hidden while the gain floats where it stands";
            Step(static_cast<int>(RewardedAdAsset::kButtonBackSeconds * 60) + 1);
        }
        EXPECT_EQ(button->activeSelf(), c.kind == Kind::Rewarded);
        button->SetActive(false);
    }
}

TEST_F(AdvertsTest, AKindItDoesNotKnowShowsNothingAndStays) {
    Answer([&] { Newest(AdvertFormat::Rewarded)->FinishLoad(); });
    Answer([&] { Newest(AdvertFormat::Interstitial)->FinishLoad(); });
    Show(static_cast<Kind>(7));
    Step(10);
    EXPECT_EQ(Where(), "Show");
    for (const auto& advert : service->created) {
        EXPECT_EQ(advert->shows, 0);
    }
}

// A failed load is tried again 3 s later with a fresh object, as long as it keeps failing; the
// interstitial's failed object is destroyed, the rewarded one's is not, and the button stays hidden.
TEST_F(AdvertsTest, AFailedLoadIsTriedAgainEveryThreeSeconds) {
    for (const AdvertFormat format : {AdvertFormat::Interstitial, AdvertFormat::Rewarded}) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto failed = Newest(format);
            Answer([&] { failed->FailLoad(); });
            Step(60 * 3 - 5);
            EXPECT_EQ(Newest(format), failed) << "not before 3 s";
            Step(10);
            ASSERT_NE(Newest(format), failed) << "attempt " << attempt;
            EXPECT_EQ(Newest(format)->loads, 1);
            EXPECT_EQ(failed->destroyed, format == AdvertFormat::Interstitial);
        }
    }
    EXPECT_FALSE(button->activeSelf());
}

// The service may answer on a thread of its own: nothing changes until the main thread's next frame.
TEST_F(AdvertsTest, AnswersFromAnotherThreadAreHandledOnTheMainThread) {
    const auto advert = Newest(AdvertFormat::Rewarded);
    std::thread([&] { advert->FinishLoad(); }).join();
    EXPECT_FALSE(button->activeSelf()) << "not from the service's thread";
    Step();
    EXPECT_TRUE(button->activeSelf());
    Show(Kind::Rewarded);
    std::thread([&] {
        advert->Earn();
        advert->Close();
    }).join();
    EXPECT_EQ(Where(), "Show");
    Step();
    EXPECT_EQ(Where(), "Next");
}

// An asset that goes with its screen takes no late answer and leaves no showing advert behind.
TEST_F(AdvertsTest, AnAssetGoneWithItsScreenIgnoresLateAnswers) {
    const auto rewarded = Newest(AdvertFormat::Rewarded);
    const auto interstitial = Newest(AdvertFormat::Interstitial);
    services->rewardedAdAsset.reset();
    services->interstitialAdAsset.reset();
    EXPECT_TRUE(interstitial->destroyed);
    EXPECT_TRUE(rewarded->destroyed);
    rewarded->destroyed = false;  // a service that answers anyway
    Answer([&] { rewarded->FinishLoad(); });
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace

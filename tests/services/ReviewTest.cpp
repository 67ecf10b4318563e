// The review question: which clears are milestones, the question at a milestone with the counts
// saved only with the answer, the store page on yes, and never again once it was opened.

#include "services/CountReviewClear.h"
#include "services/ReminderReview.h"

#include <gtest/gtest.h>

#include "const/CO.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "shell/DialogHandler.h"
#include "shell/NoticeBanner.h"
#include "support/GameSupport.h"

namespace {

using Kind = ReminderReview::ClearState;
using engine::fsm::State;
using engine::fsm::StateMachine;

// Stages stop at 15, so 25 is no milestone. Crests go on with the multiples of ten after 1 and 5,
// so 15 is none but 20 and 30 are. A count of 0 is none either, though it divides by ten.
TEST(ReviewMilestones, FifthAndFifteenthStageFirstFifthAndEveryTenthCrest) {
    struct Case {
        Kind kind;
        int count;
        bool milestone;
    };
    const Case cases[] = {
        {Kind::Stage, 4, false}, {Kind::Stage, 5, true},   {Kind::Stage, 6, false},  {Kind::Stage, 15, true},
        {Kind::Stage, 16, false}, {Kind::Stage, 25, false}, {Kind::Kamon, 1, true},   {Kind::Kamon, 2, false},
        {Kind::Kamon, 5, true},  {Kind::Kamon, 10, true},  {Kind::Kamon, 15, false}, {Kind::Kamon, 20, true},
        {Kind::Kamon, 30, true}, {Kind::Kamon, 0, false},
    };
    for (const Case& c : cases) {
        // Fresh for each case: only the count of the case's own kind is set, and the other keeps
        // its default.
        StateIO::ReminderReviewData data;
        (c.kind == Kind::Stage ? data.clearStageCount : data.clearKamonCount) = c.count;
        EXPECT_EQ(ReminderReview::IsMilestone(c.kind, data), c.milestone)
            << (c.kind == Kind::Stage ? "stage " : "crest ") << c.count;
    }
}

// Clear builds a small flow, Count then Ask, which ends in Next when nothing is asked and in
// Answered after either answer. machine, next and answered point to the flow of the latest Clear
// only.
class Review : public ::testing::Test, public testing_support::GameFixture {
public:
    Review() {
        BootInto("TitleScene", "", 0);
        // Installed after the boot, so the reports begin with what the test itself causes.
        engine::Analytics::Install(analytics);
    }
    ~Review() override { engine::Analytics::Install(nullptr); }
    // One clear of kind, counted as the map records it and then through a ReminderReview state;
    // returns whether it asked (and left the question open).
    bool Clear(Kind kind) {
        engine::GameObject& object = engine().activeScene()->CreateObject("Review");
        StateMachine& flow = object.AddComponent<StateMachine>();
        State& count = flow.AddState("Count");
        // Counting stands in the state before the question, so ReminderReview judges the count
        // with this clear already in it: the fifth stage is judged as 5, not 4.
        count.Add<CountReviewClear>()._ClearState = kind;
        State& ask = count.Then(flow.AddState("Ask"));
        next = &flow.AddState("Next");
        answered = &flow.AddState("Answered");
        auto& review = ask.Add<ReminderReview>();
        review._ClearState = kind;
        review._NextState.Connect(*next);
        review._ReviewState.Connect(*answered);
        flow.SetStartState(count);
        machine = &flow;
        // One step is enough to pass through Count and Ask, and on to Next when no question comes.
        Step();
        // Counts any open dialog, so a question left from an earlier Clear has to be answered
        // before the next call, or this returns true wrongly.
        return DialogHandler::OpenCount() > 0;
    }
    // Valid only while a question is open, that is, after Clear has returned true.
    DialogHandler& Question() { return *engine::Engine::Current().FindComponent<DialogHandler>(); }
    StateMachine* machine = nullptr;
    State* next = nullptr;
    State* answered = nullptr;
    std::shared_ptr<engine::RecordingAnalytics> analytics = std::make_shared<engine::RecordingAnalytics>();
};

TEST_F(Review, NoAtAMilestoneAsksAgainAtTheNextYesOpensTheStoreOnceAndForAll) {
    // Four clears stay short of the first stage milestone, so each flow runs through to Next.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(Clear(Kind::Stage)) << i;
        EXPECT_EQ(machine->currentState(), next);
    }
    ASSERT_TRUE(Clear(Kind::Stage)) << "the 5th stage";
    EXPECT_EQ(StateIO::LoadReminderReviewData().clearStageCount, 5) << "counted before it asks: a stop while it asks keeps the count";
    Question()._ngButton->Press();
    Step();
    EXPECT_EQ(machine->currentState(), answered);
    EXPECT_EQ(StateIO::LoadReminderReviewData().clearStageCount, 5);
    EXPECT_TRUE(platform().openedUrls.empty());

    // The stage count goes from 5 to 6, which is no milestone, but the kind asked about is the
    // crest, whose count goes from 0 to 1.
    ASSERT_TRUE(Clear(Kind::Kamon)) << "the 1st crest, which counts a stage as well";
    Question()._okButton->Press();
    Step();
    const auto data = StateIO::LoadReminderReviewData();
    EXPECT_EQ(data.clearStageCount, 6);
    EXPECT_EQ(data.clearKamonCount, 1);
    EXPECT_EQ(data.reviewCount, 1);
    EXPECT_EQ(platform().openedUrls, (std::vector<std::string>{"market://details?id=jp.Pennadale.Game.Kenmora"}));
    ASSERT_GE(analytics->reports.size(), 2u);
    EXPECT_EQ(analytics->reports[0].event, "screen_visit");
    EXPECT_EQ(analytics->reports[1].event, "review");

    // Starts at 7 because the crest above made the stage count 6. The last round reaches 15, a
    // milestone that would ask if reviewCount were still 0.
    for (int i = 7; i <= 15; ++i) {
        EXPECT_FALSE(Clear(Kind::Stage)) << "the 15th stage passes: the store page was opened";
    }
    EXPECT_EQ(StateIO::LoadReminderReviewData().clearStageCount, 15);
}

// Where nothing opens the store's links (a desktop), the app's web address opens instead.
TEST_F(Review, WithoutAStoreTheWebAddressOpens) {
    // The platform refuses links with this scheme, so the store link fails and the web address is
    // tried next.
    platform().unhandledSchemes = {"market"};
    StateIO::ExecReminderReview();
    EXPECT_EQ(platform().openedUrls, (std::vector<std::string>{std::string(CO::APP_URL)}));
}

// With nothing to open either page, a yes counts nothing (the question comes again) and the notice
// says so.
TEST_F(Review, AYesThatOpensNothingIsNotCounted) {
    platform().unhandledSchemes = {"market", "https"};
    // Brings the count to 4, so that the next clear is the fifth and asks.
    for (int i = 0; i < 4; ++i) {
        Clear(Kind::Stage);
    }
    // The waiting notices are shared by the whole run; emptied here, the 1 below can come only
    // from the yes. They are emptied again at the end for the tests that follow.
    NoticeBanner::Clear();
    ASSERT_TRUE(Clear(Kind::Stage));
    Step(20);
    Question()._okButton->Press();
    Step();
    EXPECT_EQ(StateIO::LoadReminderReviewData().reviewCount, 0);
    EXPECT_EQ(NoticeBanner::Waiting(), 1);
    EXPECT_TRUE(platform().openedUrls.empty());
    NoticeBanner::Clear();
}

TEST_F(Review, TheBackdropAnswersNoAndADamagedRecordStartsAgainFromNothing) {
    // Text that can't be parsed loads as an empty record, so this crest is counted as the first
    // and the question comes.
    store().SetString(CO::KEY_REMINDERREVIEW_PREFS, "{not json");
    ASSERT_TRUE(Clear(Kind::Kamon));
    Question().CloseByBackdrop();
    Step();
    // Closing by the backdrop takes the same way out as the no button: the flow goes on and
    // reviewCount stays 0.
    EXPECT_EQ(machine->currentState(), answered);
    EXPECT_EQ(StateIO::LoadReminderReviewData().clearKamonCount, 1);
    EXPECT_EQ(StateIO::LoadReminderReviewData().reviewCount, 0);
    EXPECT_TRUE(store().HasKey(std::string(CO::KEY_REMINDERREVIEW_PREFS) + ".bad")) << "the damaged text is kept";
}

}  // namespace

namespace {

// The package's version code and GetVersionCode have to agree with AppVersion.
TEST(PackageInfo, TheDesktopReportsTheBuildsSettings) {
    const StateIO::PackageInfo info = StateIO::GetPackageInfo();
    EXPECT_EQ(info.packageName, CO::ANDROID_ID);
    EXPECT_EQ(info.versionCode, engine::AppVersion::Code());
    EXPECT_EQ(StateIO::GetVersionCode(), engine::AppVersion::Code());
    EXPECT_EQ(info.versionName, engine::AppVersion::Text());
}

}  // namespace

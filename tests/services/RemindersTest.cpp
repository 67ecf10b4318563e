// The reminders and the push registration: what a pause plans and a resume cancels, the delivery
// run that sends what is due once, and the one push component of a run.

#include <gtest/gtest.h>

#include <sstream>

#include "const/CO.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/platform/Clock.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/LocalTime.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/PushNotifications.h"
#include "engine/platform/StoredRecords.h"
#include "records/Parameters.h"
#include "records/StateIO.h"
#include "services/InitPushManager.h"
#include "services/LocalPushNotificationManager.h"
#include "shell/Localize.h"
#include "support/EngineSupport.h"
#include "support/FrameSupport.h"

namespace {

using engine::Clock;
using engine::StoredNotifications;

// The reminder tests work out their times from this one instant, so they don't depend on when they
// are run. It is parsed at start-up through value(), so the text has to stay in the form
// LocalTime::Parse accepts.
const Clock::TimePoint kNow = engine::LocalTime::Parse("2027-01-10 12:00:00").value();

// Each test starts with its own notification store, a clock standing at kNow, a small text table
// and a defined but empty progress; the manager is added last. The member initialisers run before
// the constructor's body, so clock already holds an object when it is installed.
class RemindersTest : public ::testing::Test,
                      public testing_support::InstalledServices,
                      public testing_support::EngineFixture {
protected:
    RemindersTest() {
        // Put in place before the manager is added, because the channel is already expected in the
        // store when a test begins, with no pause and no frame run in between.
        engine::LocalNotifications::Install(std::make_shared<StoredNotifications>());  // a run's own
        Clock::Install(clock);
        // The two language columns differ on purpose: a title taken from the Japanese one would
        // read "t3" instead of "Three days". The {0} is filled with the points, so 15 gives "A
        // 15-point bonus".
        Localize::LoadFromText(
            "KEY,JAPANESE,ENGLISH\n"
            "MSG_DAY3_NOTICE_TITLE,t3,Three days\nMSG_DAY3_NOTICE_TEXT,x3,New crests wait\n"
            "MSG_WELCOME_BACK_BONUS_POINT_NOTICE_TITLE,{0}t,A {0}-point bonus\n"
            "MSG_WELCOME_BACK_BONUS_POINT_NOTICE_TEXT,xb,Come back\n");
        Localize::SetLocalizeKey(Localize::EN);
        container = &scene().CreateObject("ParameterContainer").AddComponent<engine::fsm::ParameterContainer>();
        // Defines the variable that Crests later sets; until then the progress is a default one.
        container->Define(Param::ProgressData, ProgressDataVariable(std::make_shared<ProgressData>()));
        manager = &scene().CreateObject("Reminders").AddComponent<LocalPushNotificationManager>();
    }
    // Install fills a static slot that outlives the test, so both are emptied here. The
    // destructor's body runs before the members are destroyed, so clock still exists at that
    // moment.
    ~RemindersTest() override {
        Clock::Install(nullptr);
        engine::LocalNotifications::Install(nullptr);
    }

    // A progress of crests in these states.
    void Crests(std::vector<KamonState> states) {
        container->Set(Param::ProgressData, testing_support::ProgressOf(states));
    }
    // Read back through the static Load on each call, not from the manager, so a check sees what
    // planning, cancelling and delivery left in the store.
    std::vector<engine::PendingNotification> Pending() const { return StoredNotifications::Load().notifications; }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(kNow);
    engine::fsm::ParameterContainer* container = nullptr;
    LocalPushNotificationManager* manager = nullptr;
};

TEST_F(RemindersTest, TheChannelIsRegisteredOnceWithHighImportance) {
    // No pause comes before this, so the channel does not depend on a reminder being planned.
    const auto channels = StoredNotifications::Load().channels;
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "channelId");
    EXPECT_EQ(channels[0].name, "kenmora");
    EXPECT_EQ(channels[0].description, "kenmora");
    EXPECT_EQ(channels[0].importance, 4);
}

// Two pauses in a row leave the five reminders once, with their titles, texts, delays and badge.
TEST_F(RemindersTest, APausePlansFiveRemindersAndASecondPauseReplacesThem) {
    // One complete crest among others does not stop the planning; it takes a progress with all
    // crests complete, or none, to do that.
    Crests({KamonState::Complete, KamonState::Release, KamonState::Sealed});
    engine().SetApplicationPaused(true);
    // The resume drops the first five, and the second pause plans them anew. The clock does not
    // move, so the new fire times equal the old ones.
    engine().SetApplicationPaused(false);
    engine().SetApplicationPaused(true);
    const auto pending = Pending();
    struct Expected {
        const char* title;
        const char* text;
        long long delay;
    };
    // Compared by index, so the order of planning counts as well: the three-day notice first, then
    // the bonuses, whose points rise by 15 from 15 to 60.
    const Expected expected[] = {
        {"Three days", "New crests wait", CO::DAY3_INTERVAL_SEC},
        {"A 15-point bonus", "Come back", CO::WELCOME_BACK_INTERVAL_SEC1},
        {"A 30-point bonus", "Come back", CO::WELCOME_BACK_INTERVAL_SEC2},
        {"A 45-point bonus", "Come back", CO::WELCOME_BACK_INTERVAL_SEC3},
        {"A 60-point bonus", "Come back", CO::WELCOME_BACK_INTERVAL_SEC4},
    };
    // An ASSERT, because the loop below indexes five entries and must not run on a shorter list.
    ASSERT_EQ(pending.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(pending[i].title, expected[i].title);
        EXPECT_EQ(pending[i].text, expected[i].text);
        // The fire time is stored as local time text, so the expected instant goes through the
        // same formatter before the comparison.
        EXPECT_EQ(pending[i].fireTime, engine::LocalTime::Format(kNow + std::chrono::seconds(expected[i].delay)));
        // The badge is 1 on each of the five; it does not count up from one reminder to the next.
        EXPECT_EQ(pending[i].badge, 1);
        EXPECT_EQ(pending[i].channel, "channelId");
        EXPECT_EQ(pending[i].style, 2);
        EXPECT_EQ(pending[i].smallIcon, "ic_launcher_push_small");
    }
    // Two pauses of five reminders use ten identifiers, 1 to 10, which leaves 11. The resume
    // between them gives none back.
    EXPECT_EQ(manager->iosIdentifier(), 11) << "each reminder takes the next identifier";
}

// A resume cancels them; a pause with nothing left to complete, or with no crests, plans none but
// still cancels the ones before.
TEST_F(RemindersTest, ResumeOrNothingLeftToCompleteLeavesNone) {
    // Two separate cases: a progress of two complete crests, and a progress without crests.
    const std::vector<std::vector<KamonState>> nothingLeft = {{KamonState::Complete, KamonState::Complete}, {}};
    for (const auto& states : nothingLeft) {
        // Each round first gets five reminders pending; without them the empty list after the
        // resume would prove nothing.
        Crests({KamonState::Release});
        engine().SetApplicationPaused(true);
        ASSERT_EQ(Pending().size(), 5u);
        Crests(states);
        engine().SetApplicationPaused(false);
        EXPECT_TRUE(Pending().empty()) << "resumed";
        // The list is already empty here, so if it is still empty after this pause, the pause
        // planned nothing. The call goes straight to the manager, not through the engine.
        manager->OnApplicationPause(true);
        EXPECT_TRUE(Pending().empty()) << states.size() << " crests, all complete";
    }
}

// Takes the place of the desktop's notification service. With running set to false it records
// nothing and returns false, which is how DeliverDue learns that it has to print the reminder
// itself.
class RecordingNotifier final : public engine::DesktopNotifier {
public:
    bool running = true;
    std::vector<std::string> shown;
    bool Notify(const std::string& title, const std::string& text) override {
        if (running) shown.push_back(title + "|" + text);
        return running;
    }
};

// The delivery run sends what is due once and keeps the rest; reminders overdue together arrive as
// one, the latest.
TEST_F(RemindersTest, DeliveryRunSendsWhatIsDueOnceAndOverdueOnesAsOne) {
    Crests({KamonState::Release});
    engine().SetApplicationPaused(true);
    RecordingNotifier notifier;
    std::ostringstream out;
    const Clock::TimePoint afterFirst = kNow + std::chrono::seconds(CO::DAY3_INTERVAL_SEC + 60);
    EXPECT_EQ(StoredNotifications::DeliverDue(notifier, kNow, out), 0);
    EXPECT_EQ(StoredNotifications::DeliverDue(notifier, afterFirst, out), 1);
    EXPECT_EQ(notifier.shown, (std::vector<std::string>{"Three days|New crests wait"}));
    EXPECT_EQ(StoredNotifications::DeliverDue(notifier, afterFirst, out), 0) << "never again";
    EXPECT_EQ(Pending().size(), 4u);
    const Clock::TimePoint afterAll = kNow + std::chrono::seconds(CO::WELCOME_BACK_INTERVAL_SEC4 + 60);
    EXPECT_EQ(StoredNotifications::DeliverDue(notifier, afterAll, out), 1);
    EXPECT_EQ(notifier.shown.back(), "A 60-point bonus|Come back") << "four overdue: the latest stands for them";
    EXPECT_EQ(notifier.shown.size(), 2u);
    EXPECT_TRUE(Pending().empty());
    EXPECT_FALSE(StoredNotifications::TakeMissed(afterAll)) << "what was shown is not shown again";
    EXPECT_TRUE(out.str().empty());
}

// With no notification service, nothing is lost: the latest due is printed, kept, and shown by the
// game's next start, once, however often the timer ran meanwhile.
TEST_F(RemindersTest, WithNoNotificationServiceTheLatestDueWaitsForTheNextStart) {
    Crests({KamonState::Release});
    engine().SetApplicationPaused(true);
    RecordingNotifier notifier;
    notifier.running = false;
    std::ostringstream out;
    const Clock::TimePoint afterTwo = kNow + std::chrono::seconds(CO::WELCOME_BACK_INTERVAL_SEC1 + 60);
    EXPECT_EQ(StoredNotifications::DeliverDue(notifier, afterTwo, out), 0);
    EXPECT_EQ(StoredNotifications::DeliverDue(notifier, afterTwo, out), 0);
    EXPECT_EQ(out.str(), "A 15-point bonus\tCome back\n") << "printed once, not every hour";
    EXPECT_EQ(Pending().size(), 3u) << "the ones not yet due stay planned";
    EXPECT_EQ(StoredNotifications::Load().missed.size(), 2u);
    const auto missed = StoredNotifications::TakeMissed(afterTwo);
    ASSERT_TRUE(missed);
    EXPECT_EQ(missed->title, "A 15-point bonus");
    EXPECT_FALSE(StoredNotifications::TakeMissed(afterTwo)) << "shown once";
    EXPECT_EQ(Pending().size(), 3u);
}

// A game started after a reminder fell due unseen (no timer ran) cancels the plan as it resumes, but
// keeps that reminder for its title.
TEST_F(RemindersTest, AResumeKeepsWhatFellDueUnseenForTheTitle) {
    Crests({KamonState::Release});
    engine().SetApplicationPaused(true);
    clock->Set(kNow + std::chrono::seconds(CO::DAY3_INTERVAL_SEC + 60));
    engine().SetApplicationPaused(false);
    EXPECT_TRUE(Pending().empty());
    const auto missed = StoredNotifications::TakeMissed(Clock::Current().Now());
    ASSERT_TRUE(missed);
    EXPECT_EQ(missed->title, "Three days");
}

// The game may plan reminders while a notification waits for its click: the run removes only what it
// delivered, from the schedule as it is then. A store that refuses the removal gets nothing
// delivered, or the same reminder would come every hour.
TEST_F(RemindersTest, TheRunRemovesOnlyWhatItDeliveredAndDeliversOnlyWhatItCanRecord) {
    Crests({KamonState::Release});
    engine().SetApplicationPaused(true);
    const Clock::TimePoint afterFirst = kNow + std::chrono::seconds(CO::DAY3_INTERVAL_SEC + 60);
    class PlanningNotifier final : public engine::DesktopNotifier {
    public:
        bool Notify(const std::string&, const std::string&) override {
            engine::LocalNotifications::Get().Send({"c", "Planned meanwhile", "x", "", 0, 1, "2027-03-01 00:00:00"});
            return true;
        }
    } planning;
    std::ostringstream out;
    EXPECT_EQ(StoredNotifications::DeliverDue(planning, afterFirst, out), 1);
    const auto left = Pending();
    ASSERT_EQ(left.size(), 5u) << "four still to come and the one planned meanwhile";
    EXPECT_EQ(left.back().title, "Planned meanwhile");

    auto flaky = std::make_shared<testing_support::FlakyStore>();
    engine::Preferences::Install(flaky);
    engine::LocalNotifications::Get().Send({"c", "Due", "x", "", 0, 1, "2027-01-01 00:00:00"});
    flaky->failing = true;
    RecordingNotifier notifier;
    EXPECT_EQ(StoredNotifications::DeliverDue(notifier, kNow, out), -1);
    EXPECT_TRUE(notifier.shown.empty()) << "nothing is shown that cannot be recorded as shown";
    flaky->failing = false;
    EXPECT_EQ(StoredNotifications::DeliverDue(notifier, kNow, out), 1);
    EXPECT_EQ(StoredNotifications::DeliverDue(notifier, kNow, out), 0) << "once recorded, never again";
    engine::Preferences::Install(nullptr);
}

// The push service is installed before a test adds its component. The fixture keeps the concrete
// StoredPush, so a test can count subscribers and raise the events by hand.
class PushTest : public ::testing::Test, public testing_support::InstalledServices, public testing_support::EngineFixture {
protected:
    PushTest() { engine::PushNotifications::Install(push); }
    ~PushTest() override { engine::PushNotifications::Install(nullptr); }
    std::shared_ptr<engine::StoredPush> push = std::make_shared<engine::StoredPush>();
};

// One push component for the run: a second one removes itself, and the registration's subscription
// stays single; a registration without error writes the three fields and saves them.
TEST_F(PushTest, OneComponentARunAndTheFieldsAfterARegistration) {
    Localize::SetLocalizeKey(Localize::JP);
    scene().CreateObject("Push").AddComponent<InitPushManager>();
    engine::GameObject& second = scene().CreateObject("Push2");
    second.AddComponent<InitPushManager>();
    // The second component goes away within this frame and takes its whole object with it, so Find
    // no longer sees "Push2".
    Step();
    EXPECT_EQ(engine().Find("Push2"), nullptr);
    EXPECT_EQ(push->onRegistration.count(), 1u);
    EXPECT_EQ(push->onNotificationReceived.count(), 1u);
    // The argument is the error: a text means that the registration failed, nullopt that it
    // succeeded.
    push->onRegistration.Invoke(std::optional<std::string>("no network"));
    Step();
    EXPECT_FALSE(store().HasKey(engine::StoredPush::kKey)) << "an error leaves the record alone";
    push->Register();
    // The frames let the answer to Register reach the component before the record is read.
    Step(2);
    const auto saved = engine::StoredRecords::Load<engine::PushInstallation>(engine::StoredPush::kKey);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->installationId.size(), 32u);
    // The language is saved under its table column name, the one chosen at the top of the test.
    EXPECT_EQ(saved->Get("lang"), "JAPANESE");
    EXPECT_EQ(saved->Get("appVersion2"), std::to_string(StateIO::GetVersionCode()));
    EXPECT_EQ(saved->Get("dev"), "VAZ");
    push->onRegistration.Invoke(std::nullopt);  // again: each key once
    Step();
    // A second success writes the same three keys over the old values, so there are three fields
    // and not six.
    EXPECT_EQ(push->CurrentInstallation().fields.size(), 3u);
}

}  // namespace

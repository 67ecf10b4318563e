// Value watchers, timers, subjects and routines.

#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "engine/rx/Watchers.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;

// These tests drive watchers, timers and coroutine routines by stepping a test engine frame by
// frame, so each expected value depends on how many frames were stepped and in what order. Sixty
// steps make one second of engine time. The marker component serves as the owner in the lifetime
// tests: destroying its object must end what was registered under it, while a null owner ties the
// work to nothing. Subject is tested without an engine, since it pushes straight to its
// subscribers.
class WatchersTest : public ::testing::Test {
protected:
    testing_support::EngineFixture fixture;
    GameObject& owner = ui::MakeObject(fixture.canvas(), "owner", {0, 0}, {1, 1});
    struct Marker : Component {};
    Marker& marker = owner.AddComponent<Marker>();
};

TEST_F(WatchersTest, AWatcherReportsAtOnceThenOncePerChange) {
    int value = 3;
    std::vector<int> reports;
    fixture.engine().watchers().ObserveEveryValueChanged<int>(&marker, [&] { return value; },
                                                              [&](const int& v) { reports.push_back(v); });
    // The first report comes from the registration itself, as no frame has been stepped yet.
    EXPECT_EQ(reports, (std::vector<int>{3}));
    fixture.Step(3);
    value = 4;
    value = 5;  // only what a frame reads counts
    fixture.Step();
    fixture.Step();
    value = 5;
    fixture.Step();
    EXPECT_EQ(reports, (std::vector<int>{3, 5}));
}

TEST_F(WatchersTest, AWatcherCanCompareByIdentity) {
    auto list = std::make_shared<const std::vector<int>>(std::vector<int>{1});
    int reports = 0;
    fixture.engine().watchers().ObserveEveryValueChanged<std::shared_ptr<const std::vector<int>>>(
        &marker, [&] { return list; }, [&](const auto&) { ++reports; });
    // shared_ptr compares addresses, so this counts as a change: one report at registration, one
    // for the new object, none in the second frame.
    list = std::make_shared<const std::vector<int>>(std::vector<int>{1});  // equal content, new object
    fixture.Step();
    fixture.Step();
    EXPECT_EQ(reports, 2);
}

TEST_F(WatchersTest, WatchersAndTimersEndWithTheirOwner) {
    int value = 0, reports = 0, fired = 0;
    fixture.engine().watchers().ObserveEveryValueChanged<int>(&marker, [&] { return value; },
                                                              [&](const int&) { ++reports; });
    Time& time = fixture.engine().time();
    fixture.engine().timers().After(&marker, 1.0, [&] { return time.time(); }, [&] { ++fired; });
    Destroy(owner);
    fixture.Step();
    value = 1;
    // 120 frames are two seconds, well past the timer's one; the single report is the one made at
    // registration.
    fixture.Step(120);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(fixture.engine().watchers().count(), 0u);
}

TEST_F(WatchersTest, ATimerFiresOnceWhenItsClockReachesTheTime) {
    Time& time = fixture.engine().time();
    std::vector<double> fired;
    fixture.engine().timers().After(nullptr, 1.0, [&] { return time.time(); }, [&] { fired.push_back(time.time()); });
    // 59 frames reach 59/60 s, just short; the 60th reaches 1.0 s.
    fixture.Step(59);
    EXPECT_TRUE(fired.empty());
    fixture.Step(1);
    fixture.Step(60);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 1.0, 1e-6);
}

TEST(Subject, PushesToSubscribersInOrder) {
    Subject<int> subject;
    std::vector<std::string> got;
    subject.Subscribe([&](const int& v) { got.push_back("a" + std::to_string(v)); });
    const auto b = subject.Subscribe([&](const int& v) { got.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    subject.Unsubscribe(b);
    subject.OnNext(2);
    EXPECT_EQ(got, (std::vector<std::string>{"a1", "b1", "a2"}));
}

// The coroutine keeps references, not copies, so the vector and the clock must outlive it.
Routine CountFrames(std::vector<long>& frames, Time& time) {
    frames.push_back(time.frameCount());
    co_await NextFrame{};
    frames.push_back(time.frameCount());
    co_await WaitForSeconds{0.5};
    frames.push_back(time.frameCount());
}

TEST_F(WatchersTest, ARoutineRunsToItsFirstWaitThenOnLaterFrames) {
    std::vector<long> frames;
    Time& time = fixture.engine().time();
    fixture.Step();
    const auto handle = fixture.engine().routines().Start(&marker, CountFrames(frames, time));
    EXPECT_EQ(frames, (std::vector<long>{1}));
    fixture.Step();
    EXPECT_EQ(frames, (std::vector<long>{1, 2}));
    // The half second is 30 frames, counted from frame 2: these 29 end at frame 31, and frame 32
    // resumes it.
    fixture.Step(29);
    EXPECT_EQ(frames.size(), 2u);
    fixture.Step();
    EXPECT_EQ(frames, (std::vector<long>{1, 2, 32}));
    EXPECT_FALSE(fixture.engine().routines().IsRunning(handle));
}

// It has no end of its own, so only a stop or the loss of its owner finishes it.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(WatchersTest, ARoutineStopsWhenStoppedOrWhenItsOwnerGoes) {
    int a = 0, b = 0;
    const auto first = fixture.engine().routines().Start(nullptr, Forever(a));
    fixture.engine().routines().Start(&marker, Forever(b));
    // Each routine ticks once at its start and once a frame, so both stand at 3 here. Stop holds a
    // at 3, while b still ticks once after Destroy and ends at 4.
    fixture.Step(2);
    fixture.engine().routines().Stop(first);
    Destroy(owner);
    fixture.Step(5);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(fixture.engine().routines().count(), 0u);
}

}  // namespace

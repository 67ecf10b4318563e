// The play timer: slices, pauses, stopping and penalties, on a clock the test moves.

#include "model/ElapsedTime.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The clock reads the fixture's time through this, so Advance also moves timers that are already
// built.
class ElapsedTimeTest : public ::testing::Test {
protected:
    // A clock that stands still until the test moves it.
    ElapsedTime::TimePoint now{};
    ElapsedTime::Now clock = [this] { return now; };
    void Advance(std::chrono::system_clock::duration by) { now += by; }
};

TEST_F(ElapsedTimeTest, CountsWholeSecondsWhileRunning) {
    ElapsedTime timer(clock);
    Advance(2500ms);
    EXPECT_EQ(timer.elapsedSecs(), 2);
    timer.pause(true);
    Advance(100s);
    EXPECT_EQ(timer.elapsedSecs(), 2);
    // Pauses do not nest: a second one changes nothing, and a single pause(false) resumes the
    // count.
    timer.pause(true);
    timer.pause(false);
    Advance(3s);
    EXPECT_EQ(timer.elapsedSecs(), 5);
    timer.stop();
    Advance(50s);
    // Stopping is final. The 50 seconds after it are not counted, and neither call resumes the
    // timer or resets its 5 seconds.
    timer.pause(false);
    timer.start();
    EXPECT_EQ(timer.elapsedSecs(), 5);
}

TEST_F(ElapsedTimeTest, PenaltiesDoubleUntilTheCap) {
    ElapsedTime timer(clock);
    timer.pause(true);
    int expected = 0;
    // Each penalty doubles the last from 10 up to 5120, then repeats. They count although the
    // timer is paused.
    const int penalties[] = {10, 20, 40, 80, 160, 320, 640, 1280, 2560, 5120, 5120, 5120};
    for (const int penalty : penalties) {
        timer.addPenaltyTime();
        expected += penalty;
        EXPECT_EQ(timer.elapsedSecs(), expected);
    }
}

TEST_F(ElapsedTimeTest, ThreePenaltiesAddSeventySeconds) {
    ElapsedTime timer(clock);
    Advance(4s);
    timer.pause(true);
    for (int i = 0; i < 3; ++i) {
        timer.addPenaltyTime();
    }
    // 4 seconds played plus 10 + 20 + 40.
    EXPECT_EQ(timer.elapsedSecs(), 74);
}

TEST_F(ElapsedTimeTest, StartRestartsTheSliceAndSetsTheStartDate) {
    ElapsedTime timer(clock);
    Advance(10s);
    // Starting a running timer discards the 10 seconds of its current slice.
    timer.start();
    EXPECT_EQ(timer.startDate(), now);
    EXPECT_EQ(timer.elapsedSecs(), 0);
}

}  // namespace

// The play timer: slices, pauses, stopping and penalties, on a clock the test moves.

#include "model/ElapsedTime.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Runs the play timer on a manual clock shared with the test, so time passes only through Advance
// and the expected seconds are exact.
class ElapsedTimeTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
};

TEST_F(ElapsedTimeTest, CountsWholeSecondsWhileRunning) {
    ElapsedTime timer(clock);
    clock->Advance(2500ms);
    // The half second is cut off, not rounded up.
    EXPECT_EQ(timer.elapsedSecs(), 2);
    timer.pause(true);
    clock->Advance(100s);
    EXPECT_EQ(timer.elapsedSecs(), 2);
    // Pausing twice needs only one resume.
    timer.pause(true);
    timer.pause(false);
    clock->Advance(3s);
    EXPECT_EQ(timer.elapsedSecs(), 5);
    timer.stop();
    clock->Advance(50s);
    // After stop, neither resuming nor starting sets the timer going or clears its 5 seconds.
    timer.pause(false);
    timer.start();
    EXPECT_EQ(timer.elapsedSecs(), 5);
}

TEST_F(ElapsedTimeTest, PenaltiesDoubleUntilTheCap) {
    ElapsedTime timer(clock);
    timer.pause(true);
    int expected = 0;
    // The step doubles from 10 to 5120 at the tenth penalty and stays there. Penalties count even
    // while paused.
    const int penalties[] = {10, 20, 40, 80, 160, 320, 640, 1280, 2560, 5120, 5120, 5120};
    for (const int penalty : penalties) {
        timer.addPenaltyTime();
        expected += penalty;
        EXPECT_EQ(timer.elapsedSecs(), expected);
    }
}

TEST_F(ElapsedTimeTest, ThreePenaltiesAddSeventySeconds) {
    ElapsedTime timer(clock);
    clock->Advance(4s);
    timer.pause(true);
    for (int i = 0; i < 3; ++i) {
        timer.addPenaltyTime();
    }
    // 4 + 10 + 20 + 40.
    EXPECT_EQ(timer.elapsedSecs(), 74);
}

TEST_F(ElapsedTimeTest, StartRestartsTheSliceAndSetsTheStartDate) {
    ElapsedTime timer(clock);
    clock->Advance(10s);
    // Drops the ten seconds counted so far.
    timer.start();
    EXPECT_EQ(timer.startDate(), clock->Now());
    EXPECT_EQ(timer.elapsedSecs(), 0);
}

}  // namespace

// The window's loop sleeps while nothing needs the next frame. These cases play the loop's own
// decisions on a clock of their own: a frame, then as long a wait as the engine allows (as if no
// event came); what was due still happens on time.

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/rx/Watchers.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineSupport.h"

namespace {

using engine::Engine;

class IdleLoop : public ::testing::Test, public testing_support::EngineFixture {
protected:
    static constexpr double kFrame = 1.0 / 60;
    // Runs the loop for seconds of its clock; returns how many of its frames slept.
    int RunFor(double seconds) {
        int slept = 0;
        double clock = 0;
        while (clock < seconds - 1e-9) {
            const double idle = engine().SecondsIdleAllowed(1.0);
            const double step = idle > 0 ? idle : kFrame;
            slept += idle > 0;
            engine().Step(static_cast<float>(step));
            clock += step;
        }
        return slept;
    }
    double Now() const { return Engine::Current().time().Now(engine::TimeKind::Unscaled); }
};

TEST_F(IdleLoop, NothingToDoSleepsAWholeSecondAtATime) {
    Step(2);
    EXPECT_FALSE(engine().NeedsNextFrame());
    EXPECT_DOUBLE_EQ(engine().SecondsIdleAllowed(1.0), 1.0);
    EXPECT_EQ(RunFor(5), 5);
}

TEST_F(IdleLoop, ATimerFiresOnTimeWhileNoInputArrives) {
    Step(2);
    double firedAt = -1;
    const double start = Now();
    Engine& e = engine();
    e.timers().After(nullptr, 2.5, [&e] { return e.time().Now(engine::TimeKind::Unscaled); }, [&] { firedAt = Now(); });
    RunFor(3);
    EXPECT_NEAR(firedAt - start, 2.5, 1e-6) << "woken at the timer, not a second late";
}

// A key held: every frame runs, so its repeat keeps its timing; let go, the loop sleeps again.
TEST_F(IdleLoop, AHeldKeyKeepsTheFramesComing) {
    Step(2);
    engine().input().Queue(engine::KeyEvent{"Right", true});
    EXPECT_TRUE(engine().NeedsNextFrame()) << "an event waits";
    EXPECT_EQ(RunFor(1), 0) << "held: no frame sleeps";
    engine().input().Queue(engine::KeyEvent{"Right", false});
    RunFor(0.1);
    EXPECT_FALSE(engine().NeedsNextFrame());
}

// A tween started by an event runs frame by frame to its end, on time.
TEST_F(IdleLoop, ATweenStartedByAnEventFinishesOnTime) {
    Step(2);
    float value = 0;
    double doneAt = -1;
    const double start = Now();
    engine().tweens().To<float>(nullptr, [&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 0.5f)
        ->OnComplete([&] { doneAt = Now(); });
    EXPECT_EQ(RunFor(0.5 - 1e-3), 0) << "no frame of the tween sleeps";
    RunFor(2 * kFrame);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_NEAR(doneAt - start, 0.5, kFrame + 1e-6);
    EXPECT_FALSE(engine().NeedsNextFrame());
}

// Work posted from another thread wakes the loop (the wake runs on that thread) and the next frame
// runs it.
TEST_F(IdleLoop, AWorkerThreadsPostWakesTheLoop) {
    Step(2);
    int wakes = 0;
    bool ran = false;
    engine().mailbox()->SetWake([&] { ++wakes; });
    std::thread([mailbox = engine().mailbox(), &ran] { mailbox->Post([&ran] { ran = true; }); }).join();
    EXPECT_EQ(wakes, 1);
    EXPECT_TRUE(engine().NeedsNextFrame());
    EXPECT_EQ(engine().SecondsIdleAllowed(1.0), 0);
    Step();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(engine().NeedsNextFrame());
    engine().mailbox()->SetWake(nullptr);
}

// A component that animates by itself asks for each next frame.
TEST_F(IdleLoop, AFrameAskedForIsNotSlept) {
    Step(2);
    engine().RequestFrame();
    EXPECT_EQ(engine().SecondsIdleAllowed(1.0), 0);
    Step();
    EXPECT_GT(engine().SecondsIdleAllowed(1.0), 0) << "asked for one frame only";
}

// The frame after a rest carries the whole wait on its clocks, so what is timed comes on time, but
// hands what runs each frame one frame's time: the wait is not play time.
TEST_F(IdleLoop, TheFrameAfterARestMovesTheClocksByTheWaitAndHandsOutOneFrame) {
    Step(2);
    ASSERT_FALSE(engine().NeedsNextFrame());
    const double start = Now();
    const double real = engine().time().realtimeSinceStartup();
    engine().input().Queue(engine::KeyEvent{"Right", true});
    engine().Step(1.5f);
    EXPECT_NEAR(Now() - start, 1.5, 1e-6);
    EXPECT_NEAR(engine().time().realtimeSinceStartup() - real, 1.5, 1e-6);
    EXPECT_FLOAT_EQ(engine().time().unscaledDeltaTime(), Engine::kRestedFrameSeconds);
    engine().Step(0.05f);  // the key is held: a frame that followed one that needed it
    EXPECT_FLOAT_EQ(engine().time().unscaledDeltaTime(), 0.05f);
}

}  // namespace

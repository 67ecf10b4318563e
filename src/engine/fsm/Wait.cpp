/*
 * Starts a timer when the state is entered and cancels it when the state is left, so a wait cut
 * short never follows its link afterwards.
 */
#include "engine/fsm/Wait.h"

#include "engine/core/Engine.h"

namespace engine::fsm {

void Wait::OnStateBegin() {
    Engine& engine = Engine::Current();
    Time& time = engine.time();
    const TimeKind clock = m_clock;
    m_timer = engine.timers().After(&stateMachine(), m_seconds, [&time, clock] { return time.Now(clock); },
                                    [this] { Transition(_NextState); });
}

void Wait::OnStateEnd() {
    if (Engine::Exists()) {
        Engine::Current().timers().Cancel(m_timer);
    }
}

}  // namespace engine::fsm

#pragma once

#include "engine/core/Time.h"
#include "engine/fsm/StateMachine.h"
#include "engine/rx/Watchers.h"

namespace engine::fsm {

// Waits a number of seconds on a clock, then follows _NextState.
class Wait : public StateBehaviour {
public:
    Wait(float seconds, TimeKind clock = TimeKind::Scaled) : m_seconds(seconds), m_clock(clock) {}
    StateLink _NextState;

protected:
    void OnStateBegin() override;
    void OnStateEnd() override;

private:
    float m_seconds;
    TimeKind m_clock;
    WatchHandle m_timer;
};

}  // namespace engine::fsm

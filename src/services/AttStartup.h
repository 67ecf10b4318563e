#pragma once

#include "engine/fsm/StateMachine.h"

// The tracking-consent step of the start-up: this platform asks for no consent, so it follows
// _NextState at once.
class AttStartup : public engine::fsm::StateBehaviour {
public:
    engine::fsm::StateLink _NextState;
    // The consent's answer; nothing to do on this platform.
    void Ok() {}

protected:
    void OnStateBegin() override { Transition(_NextState); }
};

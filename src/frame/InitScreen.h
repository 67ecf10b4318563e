#pragma once

#include "engine/fsm/StateMachine.h"

// On entering: lets the display follow the device between the two landscape orientations only.
class InitScreen : public engine::fsm::StateBehaviour {
protected:
    void OnStateBegin() override;
};

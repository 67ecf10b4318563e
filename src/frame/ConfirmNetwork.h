#pragma once

#include "engine/fsm/StateMachine.h"

// On entering: tells the player that no advert could be shown, with one button that follows
// _BackState (so does a tap beside the notice).
class ConfirmNetwork : public engine::fsm::StateBehaviour {
public:
    engine::fsm::StateLink _BackState;

    void Back() { Transition(_BackState); }

protected:
    void OnStateBegin() override;
};

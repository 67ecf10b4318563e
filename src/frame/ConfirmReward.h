#pragma once

#include "engine/fsm/StateMachine.h"

// On entering: offers the rewarded advert's points in a dialog. Yes follows _RewardState, no (or a
// tap beside the dialog) _BackState.
class ConfirmReward : public engine::fsm::StateBehaviour {
public:
    engine::fsm::StateLink _RewardState;
    engine::fsm::StateLink _BackState;

    void Ok() { Transition(_RewardState); }
    void No() { Transition(_BackState); }

protected:
    void OnStateBegin() override;
};

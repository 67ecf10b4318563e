#pragma once

#include "engine/fsm/StateMachine.h"
#include "puzzle/PazzleGameSlots.h"

// On entering: asks whether to retire; yes deletes the stored puzzle and follows _YesState, no
// follows _NoState.
class CheckPazzleExit : public engine::fsm::StateBehaviour {
public:
    FlexiblePazzleGame _Input;
    engine::fsm::StateLink _YesState;
    engine::fsm::StateLink _NoState;

protected:
    void OnStateBegin() override;
};

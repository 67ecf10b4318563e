#pragma once

#include "engine/fsm/StateMachine.h"
#include "puzzle/PazzleGameSlots.h"

// Every frame: follows _NextState once the game is cleared. It looks again after the frame's
// updates, so that the frame in which the last cell is set is the frame that leaves.
class CheckStageClear : public engine::fsm::StateBehaviour {
public:
    FlexiblePazzleGame _Input;
    engine::fsm::StateLink _NextState;

protected:
    void OnStateBegin() override { Check(); }
    void OnStateUpdate() override { Check(); }
    void OnStateLateUpdate() override { Check(); }

private:
    void Check();
};

#pragma once

#include "engine/fsm/StateMachine.h"
#include "puzzle/PazzleGameSlots.h"

// On entering: restores the newest snapshot (the back key).
class LoadState : public engine::fsm::StateBehaviour {
public:
    FlexiblePazzleGame _Input;

protected:
    void OnStateBegin() override;
};

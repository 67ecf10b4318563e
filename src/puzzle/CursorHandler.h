#pragma once

#include "engine/fsm/StateMachine.h"

class CursorController;

// The state handlers of the cursor's graph. Each finds the CursorController on the object that
// carries its state machine.
class CursorHandler : public engine::fsm::StateBehaviour {
protected:
    void OnStateAwake() override;
    CursorController* _cursor = nullptr;
};

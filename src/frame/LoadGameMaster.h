#pragma once

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

// Output _GameMaster: the master data, read anew on every computation.
class LoadGameMaster : public engine::fsm::Calculator {
public:
    LoadGameMaster() { Owns(_GameMaster); }
    OutputSlotGameMaster _GameMaster;
    void OnCalculate() override;
};

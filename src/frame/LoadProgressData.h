#pragma once

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

// Output _ProgressData: the stored progress, or a fresh one.
class LoadProgressData : public engine::fsm::Calculator {
public:
    LoadProgressData() { Owns(_ProgressData); }
    OutputSlotProgressData _ProgressData;
    void OnCalculate() override;
};

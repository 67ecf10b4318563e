#pragma once

#include "engine/fsm/StateMachine.h"
#include "frame/TypedWrappers.h"

// Adds a sealed entry to the progress for every master crest it lacks; output _MergedProgressData
// is the same progress object, changed in place.
class MergeProgressData : public engine::fsm::Calculator {
public:
    MergeProgressData();
    FlexibleProgressData _ProgressData;
    FlexibleGameMaster _GameMaster;
    OutputSlotProgressData _MergedProgressData;
    void OnCalculate() override;
};

/*
 * Declares a calculator that splits the stored position into typed outputs. The constructor
 * registers the slots and OnCalculate sets them together, so a new field needs a slot, an Owns
 * call and a SetValue.
 */
#pragma once

#include <string>

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

// The eight fields of the stored place, each on its own output.
class LoadPositionData : public engine::fsm::Calculator {
public:
    LoadPositionData();
    engine::fsm::OutputSlot<std::string> _SceneName;
    engine::fsm::OutputSlot<float> _ScrollPosition;
    engine::fsm::OutputSlot<std::string> _KamonName;
    engine::fsm::OutputSlot<int> _StageId;
    engine::fsm::OutputSlot<bool> _IsStageClear;
    engine::fsm::OutputSlot<int> _ClearStageId;
    engine::fsm::OutputSlot<float> _Tilesize;
    engine::fsm::OutputSlot<bool> _IsKamonClear;
    void OnCalculate() override;
};

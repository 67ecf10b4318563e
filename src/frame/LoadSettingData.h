#pragma once

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

// Output _SettingData: the stored settings, or the defaults.
class LoadSettingData : public engine::fsm::Calculator {
public:
    LoadSettingData() { Owns(_SettingData); }
    OutputSlotSettingData _SettingData;
    void OnCalculate() override;
};

#pragma once

#include <string>

#include "engine/fsm/StateMachine.h"
#include "frame/TypedWrappers.h"

// The calculators and states that move the saved records between the store and a scene's graph.

// Output _ProgressData: the stored progress, or a fresh one.
class LoadProgressData : public engine::fsm::Calculator {
public:
    LoadProgressData() { Owns(_ProgressData); }
    OutputSlotProgressData _ProgressData;
    void OnCalculate() override;
};

// Output _SettingData: the stored settings, or the defaults.
class LoadSettingData : public engine::fsm::Calculator {
public:
    LoadSettingData() { Owns(_SettingData); }
    OutputSlotSettingData _SettingData;
    void OnCalculate() override;
};

// Output _GameMaster: the master data, read anew on every computation.
class LoadGameMaster : public engine::fsm::Calculator {
public:
    LoadGameMaster() { Owns(_GameMaster); }
    OutputSlotGameMaster _GameMaster;
    void OnCalculate() override;
};

// The seven fields of the stored place, each on its own output.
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
    void OnCalculate() override;
};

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

// On entering: saves the progress record.
class SaveProgressData : public engine::fsm::StateBehaviour {
public:
    SaveProgressData();
    FlexibleProgressData _ProgressData;

protected:
    void OnStateBegin() override;
};

// On entering: saves the player's place from its seven inputs.
class SavePositionData : public engine::fsm::StateBehaviour {
public:
    engine::fsm::Flexible<std::string> _SceneName;
    engine::fsm::Flexible<float> _ScrollPosition;
    engine::fsm::Flexible<std::string> _KamonName;
    engine::fsm::Flexible<int> _StageId;
    engine::fsm::Flexible<bool> _IsStageClear;
    engine::fsm::Flexible<int> _ClearStageId;
    engine::fsm::Flexible<float> _Tilesize;

protected:
    void OnStateBegin() override;
};

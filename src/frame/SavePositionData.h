/*
 * Declares a state that writes the player's position when entered. Each input is read at that
 * moment, and a new field needs both an input here and a copy in OnStateBegin.
 */
#pragma once

#include <string>

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

// On entering: saves the player's place from its eight inputs.
class SavePositionData : public engine::fsm::StateBehaviour {
public:
    engine::fsm::Flexible<std::string> _SceneName;
    engine::fsm::Flexible<float> _ScrollPosition;
    engine::fsm::Flexible<std::string> _KamonName;
    engine::fsm::Flexible<int> _StageId;
    engine::fsm::Flexible<bool> _IsStageClear;
    engine::fsm::Flexible<int> _ClearStageId;
    engine::fsm::Flexible<float> _Tilesize;
    engine::fsm::Flexible<bool> _IsKamonClear;

protected:
    void OnStateBegin() override;
};

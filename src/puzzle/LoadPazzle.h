#pragma once

#include <string>

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"
#include "puzzle/PazzleGameSlots.h"

// On entering: builds the game of the chosen crest and stage (resuming its stored puzzle) and puts
// it on _Output. A crest, stage or picture that does not exist follows _FailedState instead.
class LoadPazzle : public engine::fsm::StateBehaviour {
public:
    LoadPazzle();
    engine::fsm::Flexible<std::string> _KamonName;
    engine::fsm::Flexible<int> _StageId{0};
    FlexibleGameMaster _GameMaster;
    FlexibleSettingData _SettingData;
    OutputSlotPazzleGame _Output;
    engine::fsm::StateLink _FailedState;

protected:
    void OnStateBegin() override;
};

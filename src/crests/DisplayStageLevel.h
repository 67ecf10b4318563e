#pragma once

#include <memory>
#include <string>

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

namespace engine {
class GameObject;
}

// On entering: writes the stage's difficulty as stars (see StagePartsController::StarsOf) on the
// text of _levelText, and hides it when the master rates the stage not.
class DisplayStageLevel : public engine::fsm::StateBehaviour {
public:
    DisplayStageLevel();

    engine::fsm::Flexible<std::string> _KamonName;
    engine::fsm::Flexible<int> _StageId{0};
    FlexibleGameMaster _GameMaster;
    engine::GameObject* _levelText = nullptr;

protected:
    void OnStateBegin() override;
};

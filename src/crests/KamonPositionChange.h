#pragma once

#include <string>

#include "engine/fsm/StateMachine.h"

namespace engine {
class GameObject;
}
namespace engine::fsm {
class ParameterContainer;
}

// On entering (in a collection cell's own graph): records the touched crest, "ClickKamonName" :=
// _KamonName and "TouchPosition" := the world position of _TouchObject.
class KamonPositionChange : public engine::fsm::StateBehaviour {
public:
    engine::fsm::Flexible<std::string> _KamonName;
    engine::GameObject* _TouchObject = nullptr;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    engine::fsm::ParameterContainer* _parameterContainer = nullptr;
};

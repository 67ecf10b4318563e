#pragma once

#include "engine/fsm/StateMachine.h"

namespace engine {
class GameObject;
}
namespace engine::fsm {
class ParameterContainer;
}

// On entering (in a map tile's own graph): records the touched stage in the scene's container,
// "SceneName" := "PazzleScene", "StageId" := _StageId and "TouchPosition" := the world position of
// _TouchObject.
class StagePositionChange : public engine::fsm::StateBehaviour {
public:
    engine::fsm::Flexible<int> _StageId{0};
    engine::GameObject* _TouchObject = nullptr;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    engine::fsm::ParameterContainer* _parameterContainer = nullptr;
};

#pragma once

#include "engine/fsm/StateMachine.h"

namespace engine {
class ListView;
}
namespace engine::fsm {
class ParameterContainer;
}

// On entering: "SceneName" := "StageScene" and "ScrollPosition" := the list's scroll position, so that
// the place saved next reopens the list where it was.
class KamonPositionChange2 : public engine::fsm::StateBehaviour {
public:
    engine::ListView* _scroll = nullptr;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    engine::fsm::ParameterContainer* _parameterContainer = nullptr;
};

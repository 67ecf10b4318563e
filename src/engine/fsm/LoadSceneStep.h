#pragma once

#include <string>

#include "engine/fsm/Slots.h"
#include "engine/fsm/StateMachine.h"

namespace engine::fsm {

// Loads the scene a typed input names, on entering.
class LoadSceneStep : public StateBehaviour {
public:
    explicit LoadSceneStep(Flexible<std::string> sceneName) : m_sceneName(std::move(sceneName)) {}

protected:
    void OnStateBegin() override;

private:
    Flexible<std::string> m_sceneName;
};

}  // namespace engine::fsm

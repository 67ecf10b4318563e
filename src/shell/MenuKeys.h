#pragma once

#include "engine/fsm/StateMachine.h"

namespace engine {
class Button;
}

// The keys of a plain menu while its state is active: Return, Z or Space (controller A or Start)
// touches _Start; Escape, X or Backspace (controller B) touches _Back, when there is one.
class MenuKeys : public engine::fsm::StateBehaviour {
public:
    engine::Button* _Start = nullptr;
    engine::Button* _Back = nullptr;

protected:
    void OnStateBegin() override;
    void OnStateUpdate() override;

private:
    long m_enteredFrame = 0;
};

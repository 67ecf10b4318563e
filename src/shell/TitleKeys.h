#pragma once

#include "engine/fsm/StateMachine.h"

namespace engine {
class Button;
}

// The title menu's keys while its state is active: Return, Z or Space (controller A or Start)
// touches the start button.
class TitleKeys : public engine::fsm::StateBehaviour {
public:
    engine::Button* _Start = nullptr;

protected:
    void OnStateBegin() override;
    void OnStateUpdate() override;

private:
    long m_enteredFrame = 0;
};

#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/fsm/StateMachine.h"

namespace engine {
class Button;
}  // namespace engine

namespace engine::fsm {

// Follows _NextState when a button is clicked while the state is active.
class OnButtonClick : public StateBehaviour {
public:
    explicit OnButtonClick(Button& button);
    StateLink _NextState;

protected:
    void OnStateBegin() override;
    void OnStateEnd() override;

private:
    Ref<Button> m_button;
    std::uint64_t m_listener = 0;
};

}  // namespace engine::fsm

/*
 * Listens to the button only between OnStateBegin and OnStateEnd; the listener number links the
 * two, and both check that the button still exists.
 */
#include "engine/ui/OnButtonClick.h"

#include "engine/ui/Button.h"

namespace engine::fsm {

OnButtonClick::OnButtonClick(Button& button) : m_button(&button) {}

void OnButtonClick::OnStateBegin() {
    if (Button* button = m_button.get()) {
        m_listener = button->onClick().AddListener([this] { Transition(_NextState); });
    }
}

void OnButtonClick::OnStateEnd() {
    if (Button* button = m_button.get()) {
        button->onClick().RemoveListener(m_listener);
    }
}

}  // namespace engine::fsm

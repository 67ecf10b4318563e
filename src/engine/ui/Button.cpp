/*
 * Sends pointer clicks and direct presses through one check before running the listeners.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (IsInteractable() && isActiveAndEnabled()) {
        m_onClick.Invoke();
    }
}

}  // namespace engine

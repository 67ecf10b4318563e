/*
 * Pointer clicks and calls from code both go through Press, which drops them while the button is
 * disabled or not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

namespace {

std::function<void(Button&)>& EveryPress() {
    static std::function<void(Button&)> told;
    return told;
}

}  // namespace

void Button::SetEveryPress(std::function<void(Button& pressed)> told) { EveryPress() = std::move(told); }

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (IsInteractable() && isActiveAndEnabled()) {
        // An empty std::function would throw when called.
        if (EveryPress()) {
            EveryPress()(*this);
        }
        m_onClick.Invoke();
    }
}

}  // namespace engine

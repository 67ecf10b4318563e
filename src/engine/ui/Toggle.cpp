/*
 * Holds an on/off state that a click flips while the control is interactable, and switches the
 * graphic's whole object on or off to match.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool silently) {
    if (on == m_isOn) {
        return;
    }
    // Stored before listeners run, so one that sets the same value again returns early instead of
    // looping.
    m_isOn = on;
    Show();
    if (!silently) {
        m_onValueChanged.Invoke(on);
    }
}

void Toggle::SetGraphic(Component* checkmark) {
    m_graphic = checkmark;
    Show();
}

void Toggle::Show() {
    if (Component* graphic = m_graphic.get()) {
        graphic->gameObject().SetActive(m_isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!m_isOn);
    }
}

}  // namespace engine

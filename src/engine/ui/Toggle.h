#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/core/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch; its graphic (the check mark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return m_isOn; }
    // Sets the value; listeners run when it changes, unless silently.
    void SetIsOn(bool on, bool silently = false);
    void SetGraphic(Component* checkmark);
    Listeners<bool>& onValueChanged() { return m_onValueChanged; }
    void OnPointerClick(PointerEventData& data) override;

private:
    void Show();
    bool m_isOn = false;
    Ref<Component> m_graphic;
    Listeners<bool> m_onValueChanged;
};

}  // namespace engine

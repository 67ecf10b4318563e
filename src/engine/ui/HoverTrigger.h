#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Tells whether the mouse is over its object (which needs a graphic that takes pointers).
class HoverTrigger : public Component, public IPointerEnterExitHandler {
public:
    bool hovered() const { return m_hovered; }
    void OnPointerEnter(PointerEventData&) override { m_hovered = true; }
    void OnPointerExit(PointerEventData&) override { m_hovered = false; }

protected:
    void OnDisable() override { m_hovered = false; }

private:
    bool m_hovered = false;
};

}  // namespace engine

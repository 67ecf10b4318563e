#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Takes the presses and clicks of its object and does nothing with them, so that they do not reach
// a control behind it in the hierarchy (a dialog's panel over its backdrop).
class PointerBlocker : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override {}
};

}  // namespace engine

/*
 * Forwards the press, release, cancel and drag calls of its object to assignable functions; an
 * empty one is skipped, though the component still counts as the handler.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Calls functions for the pointer events that reach its object.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerCancelHandler,
                     public IDragHandler {
public:
    std::function<void(PointerEventData&)> onDown, onUp, onCancel, onDrag;

    void OnPointerDown(PointerEventData& data) override {
        if (onDown) onDown(data);
    }
    void OnPointerUp(PointerEventData& data) override {
        if (onUp) onUp(data);
    }
    void OnPointerCancel(PointerEventData& data) override {
        if (onCancel) onCancel(data);
    }
    void OnDrag(PointerEventData& data) override {
        if (onDrag) onDrag(data);
    }
    // No distance is below 0, so the first move after a press already begins the drag and reaches
    // onDrag.
    float DragThreshold() const override { return 0; }
};

}  // namespace engine

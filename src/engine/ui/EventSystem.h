#pragma once

#include <map>

#include "engine/core/Object.h"
#include "engine/input/InputEvents.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Canvas;

// Sends pointer events to the UI: a press goes to the topmost object under the pointer that takes
// presses (or its nearest ancestor that does), which then keeps that pointer until it is lifted or
// cancelled. Each finger is its own pointer.
class EventSystem {
public:
    // Routes the engine's pointer events here.
    void Install();
    void Dispatch(const PointerEvent& event);
    void DispatchWheel(const WheelEvent& event);

    // The topmost object with a graphic that takes pointers at screen position, or null.
    static GameObject* Raycast(Vec2 screen);
    // True when the object and its ancestors let controls respond (canvas groups).
    static bool IsInteractable(const GameObject& object);

private:
    struct Press {
        Ref<GameObject> downTarget;   // received OnPointerDown (or would have: the hit's handler)
        Ref<GameObject> clickTarget;  // will receive OnPointerClick
        Ref<GameObject> dragTarget;   // receives the drag events
        Vec2 pressPosition;
        bool dragging = false;
        bool eligibleForClick = true;
    };
    std::map<int, Press> m_presses;
    Ref<GameObject> m_hovered;  // under the mouse
};

}  // namespace engine

#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// A pointer event as the UI sees it.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels, origin top-left, y down
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last event of this pointer
    GameObject* pressed = nullptr;  // the object that took the press
    bool dragging = false;
    bool secondary = false;  // the mouse's right button
    bool control = false;    // a Control key held with the mouse's button
};

// Components receive pointer events by implementing these.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
    // Whether it takes the mouse's right button too; a right press reaches nothing else.
    virtual bool TakesSecondary() const { return false; }
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerCancelHandler {
public:
    virtual ~IPointerCancelHandler() = default;
    virtual void OnPointerCancel(PointerEventData& data) = 0;
};
// Drags: begin once the pointer has moved past the drag threshold, then every move, then end.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData& data) = 0;
    virtual void OnEndDrag(PointerEventData&) {}
    // Moves of less than this many pixels from the press are not a drag.
    virtual float DragThreshold() const { return 10; }
};
class IPointerEnterExitHandler {
public:
    virtual ~IPointerEnterExitHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
    virtual void OnPointerExit(PointerEventData& data) = 0;
    // The mouse moved over it with no button down (after its enter).
    virtual void OnPointerHover(PointerEventData&) {}
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(Vec2 position, float amount) = 0;
};

}  // namespace engine

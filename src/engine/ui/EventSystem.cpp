/*
 * Turns raw pointer and wheel events into handler calls on UI objects. Raycast finds the topmost
 * graphic under a point, FindHandler climbs from it to the nearest object with an enabled handler
 * of the wanted kind, and Send calls the handlers there. Dispatch keeps one Press per pointer id
 * in m_presses from Down to Up or Cancel, so that drags and releases go to the targets chosen at
 * the press, not to whatever now lies under the pointer. Install hooks both dispatchers into the
 * input system.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// Returns the object, not the component, because Send then reaches all matching components on it.
// A disabled handler is passed over and the climb goes on to the parent. A null start gives null,
// so a missed raycast needs no check.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o != nullptr; o = o->parent()) {
        for (const auto& component : o->components()) {
            if (dynamic_cast<Handler*>(component.get()) != nullptr && component->isActiveAndEnabled()) {
                return o;
            }
        }
    }
    return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* target, Call call) {
    if (target == nullptr) {
        return;
    }
    // Receivers are gathered first and checked again before their call: a handler may destroy,
    // disable or add components, which would upset a loop over the live list. One that an earlier
    // handler destroyed or disabled is skipped.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : target->components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && component->isActiveAndEnabled()) {
            receivers.emplace_back(component.get());
        }
    }
    for (auto& receiver : receivers) {
        if (Component* c = receiver.get(); c != nullptr && c->isActiveAndEnabled()) {
            call(*dynamic_cast<Handler*>(c));
        }
    }
}

// Walks a subtree in reverse drawing order, returning the first hit.
GameObject* HitInSubtree(GameObject& object, const Affine2& parentToScreen, Vec2 screen) {
    if (!object.activeSelf()) {
        return nullptr;
    }
    if (const auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && !group->blocksRaycasts()) {
        return nullptr;
    }
    const Affine2 toScreen = parentToScreen * object.rect().LocalMatrix();
    // Undoing the full chain of matrices puts the point in this object's own space: with a scale
    // of 2 and an offset of (100, 50), screen (140, 90) becomes local (20, 20).
    const Vec2 local = toScreen.Inverse().Apply(screen);
    if (const auto* mask = object.GetComponent<Mask>(); mask != nullptr && mask->isActiveAndEnabled()) {
        if (!object.rect().rect().Contains(local)) {
            return nullptr;
        }
    }
    const auto& children = object.children();
    // Later children are drawn over earlier ones and over their parent, so the last child is tried
    // first and the object's own graphic only after them all.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (GameObject* hit = HitInSubtree(**it, toScreen, screen)) {
            return hit;
        }
    }
    if (const auto* graphic = object.GetComponent<Graphic>();
        graphic != nullptr && graphic->isActiveAndEnabled() && graphic->raycastTarget() && graphic->Hits(local)) {
        return &object;
    }
    return nullptr;
}

PointerEventData Data(const PointerEvent& event, Vec2 pressPosition) {
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.pressPosition = pressPosition;
    data.delta = event.delta;
    data.secondary = event.secondary;
    data.control = event.control;
    return data;
}

}  // namespace

// The dispatchers hold this, so the event system must outlive their use by the input system.
void EventSystem::Install() {
    Engine::Current().input().SetPointerDispatcher([this](const PointerEvent& event) { Dispatch(event); });
    Engine::Current().input().SetWheelDispatcher([this](const WheelEvent& event) { DispatchWheel(event); });
}

// The first hit ends the search even if it handles no events, so a plain graphic that is a raycast
// target covers what lies behind it.
GameObject* EventSystem::Raycast(Vec2 screen) {
    const std::vector<Canvas*> canvases = Canvas::AllInDrawingOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        GameObject* root = &canvas->gameObject();
        // The root's own matrix is part of the canvas map, so start from the canvas-to-screen map
        // without it and let the walk apply it.
        const Affine2 toScreen = canvas->toScreen() * root->rect().LocalMatrix().Inverse();
        if (GameObject* hit = HitInSubtree(*root, toScreen, screen)) {
            return hit;
        }
    }
    return nullptr;
}

// One non-interactable group on the object or above it is enough for false. Dispatch does not
// consult this, so events still reach such objects.
bool EventSystem::IsInteractable(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group != nullptr && !group->interactable()) {
            return false;
        }
    }
    return true;
}

void EventSystem::Dispatch(const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Down: {
            GameObject* hit = Raycast(event.position);
            if (event.secondary) {
                // The right button goes only to a press handler that takes it, and never clicks.
                GameObject* target = FindHandler<IPointerDownHandler>(hit);
                bool takes = false;
                Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { takes = takes || h.TakesSecondary(); });
                if (!takes) {
                    break;
                }
                Press press;
                press.pressPosition = event.position;
                press.downTarget = target;
                // Drags are kept only when the object taking the press is also the nearest drag
                // handler, so a right-drag does not move an outer one.
                press.dragTarget = FindHandler<IDragHandler>(hit) == target ? target : nullptr;
                press.eligibleForClick = false;
                m_presses[event.pointerId] = press;
                PointerEventData data = Data(event, event.position);
                data.pressed = target;
                Send<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
                break;
            }
            Press press;
            press.pressPosition = event.position;
            press.downTarget = FindHandler<IPointerDownHandler>(hit);
            press.clickTarget = FindHandler<IPointerClickHandler>(hit);
            press.dragTarget = FindHandler<IDragHandler>(hit);
            // Without a press handler the click or drag object stands in, so that data.pressed is
            // set and the up or cancel call has an object to go to.
            if (!press.downTarget) {
                press.downTarget = press.clickTarget ? press.clickTarget : press.dragTarget;
            }
            m_presses[event.pointerId] = press;
            PointerEventData data = Data(event, event.position);
            data.pressed = press.downTarget.get();
            Send<IPointerDownHandler>(press.downTarget.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
            break;
        }
        case PointerEvent::Kind::Move: {
            const auto found = m_presses.find(event.pointerId);
            if (found == m_presses.end()) {
                // Only negative ids hover, and only while they hold no press; enter and exit
                // therefore wait for the first move after the release.
                if (event.pointerId < 0) {
                    GameObject* hovered = FindHandler<IPointerEnterExitHandler>(Raycast(event.position));
                    PointerEventData data = Data(event, event.position);
                    if (hovered != m_hovered.get()) {
                        Send<IPointerEnterExitHandler>(m_hovered.get(),
                                                       [&](IPointerEnterExitHandler& h) { h.OnPointerExit(data); });
                        m_hovered = hovered;
                        Send<IPointerEnterExitHandler>(hovered,
                                                       [&](IPointerEnterExitHandler& h) { h.OnPointerEnter(data); });
                    }
                    Send<IPointerEnterExitHandler>(hovered, [&](IPointerEnterExitHandler& h) { h.OnPointerHover(data); });
                }
                break;
            }
            Press& press = found->second;
            PointerEventData data = Data(event, press.pressPosition);
            data.pressed = press.downTarget.get();
            GameObject* drag = press.dragTarget.get();
            if (drag == nullptr) {
                break;
            }
            if (!press.dragging) {
                float threshold = 10;
                Send<IDragHandler>(drag, [&](IDragHandler& h) { threshold = h.DragThreshold(); });
                // The limit itself starts the drag: with 10, a press at (100, 100) moved to (106,
                // 107) is about 9.2 away and waits, while (106, 108) is exactly 10 and begins.
                if ((event.position - press.pressPosition).Length() < threshold) {
                    break;
                }
                press.dragging = true;
                // A drag that is not the pressed control's own ends its chance of a click.
                if (press.clickTarget && press.clickTarget.get() != drag) {
                    press.eligibleForClick = false;
                }
                data.dragging = true;
                Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnBeginDrag(data); });
            }
            data.dragging = true;
            Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
            break;
        }
        case PointerEvent::Kind::Up:
        case PointerEvent::Kind::Cancel: {
            const auto found = m_presses.find(event.pointerId);
            if (found == m_presses.end()) {
                break;
            }
            // Copied and erased before any handler runs, so that a handler which causes further
            // events can neither invalidate it nor meet the finished press.
            const Press press = found->second;
            m_presses.erase(found);
            PointerEventData data = Data(event, press.pressPosition);
            data.pressed = press.downTarget.get();
            data.dragging = press.dragging;
            const bool cancelled = event.kind == PointerEvent::Kind::Cancel;
            if (cancelled) {
                Send<IPointerCancelHandler>(press.downTarget.get(),
                                            [&](IPointerCancelHandler& h) { h.OnPointerCancel(data); });
            }
            Send<IPointerUpHandler>(press.downTarget.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            if (press.dragging) {
                Send<IDragHandler>(press.dragTarget.get(), [&](IDragHandler& h) { h.OnEndDrag(data); });
            }
            if (!cancelled && press.eligibleForClick && press.clickTarget) {
                // The raycast is repeated after the up and end-drag calls, so it sees what they
                // changed. Comparing handler objects instead of raw hits lets a press on a
                // button's label and a release on its background still count as a click.
                GameObject* releasedOver = FindHandler<IPointerClickHandler>(Raycast(event.position));
                if (releasedOver == press.clickTarget.get()) {
                    Send<IPointerClickHandler>(releasedOver, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
                }
            }
            break;
        }
    }
}

void EventSystem::DispatchWheel(const WheelEvent& event) {
    // The target is looked up afresh for each wheel event; a press in progress does not affect it.
    GameObject* target = FindHandler<IScrollHandler>(Raycast(event.position));
    Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(event.position, event.amount); });
}

}  // namespace engine

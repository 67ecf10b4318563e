/*
 * Turns input queued at any moment into a steady per-frame picture. Queue only appends; BeginFrame
 * then drains the queue in order, updating the held keys and pointers and this frame's key list,
 * and passing pointer and wheel events straight to their dispatchers. Key events are not
 * dispatched but stay readable until the next BeginFrame clears them, so it must run before anyone
 * polls. ReleaseAll feeds its releases through the same queue.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

void InputSystem::Queue(Event event) { m_queue.push_back(std::move(event)); }

bool InputSystem::WasPressedThisFrame(std::string_view key) const {
    return std::any_of(m_keyEvents.begin(), m_keyEvents.end(),
                       [&](const KeyEvent& e) { return e.down && e.key == key; });
}

// A release of a key or pointer pressed in the same frame waits for the next frame, with every
// event after it, so that whoever polls once a frame sees each press at least once; so does a
// press of a key released in the same frame, so that a quick second press is seen as one.
bool InputSystem::WaitsForNextFrame(const Event& event, const std::set<std::string>& keysPressed,
                                    const std::set<std::string>& keysReleased, const std::set<int>& pointers) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        // With Z down, up, down queued together, the first frame gets the press, the second the
        // release and the third the second press.
        return (key->down ? keysReleased : keysPressed).count(key->key) > 0;
    }
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
        return (pointer->kind == PointerEvent::Kind::Up || pointer->kind == PointerEvent::Kind::Cancel) &&
               pointers.count(pointer->pointerId) > 0;
    }
    return false;
}

void InputSystem::BeginFrame() {
    m_keyEvents.clear();
    m_pressedThisFrame = false;
    m_pointerPressedThisFrame = false;
    std::vector<Event> events;
    // Dispatchers run inside the loop and may queue more; the swap keeps the vector being walked
    // unchanged and leaves their events for the next frame.
    events.swap(m_queue);
    std::set<std::string> keysPressed;
    std::set<std::string> keysReleased;
    std::set<int> pointersPressed;
    for (std::size_t i = 0; i < events.size(); ++i) {
        Event& event = events[i];
        if (WaitsForNextFrame(event, keysPressed, keysReleased, pointersPressed)) {
            // Put back at the front, so postponed input stays ahead of anything a dispatcher
            // queued during this loop.
            m_queue.insert(m_queue.begin(), std::make_move_iterator(events.begin() + static_cast<std::ptrdiff_t>(i)),
                           std::make_move_iterator(events.end()));
            break;
        }
        if (auto* key = std::get_if<KeyEvent>(&event)) {
            if (key->down) {
                keysPressed.insert(key->key);
                m_pressedThisFrame = true;
                m_keysInUse = true;
            }
            if (key->down) {
                m_held.insert(key->key);
            } else {
                keysReleased.insert(key->key);
                m_held.erase(key->key);
            }
            m_keyEvents.push_back(*key);
        } else if (auto* pointer = std::get_if<PointerEvent>(&event)) {
            m_mouseSeen = m_mouseSeen || pointer->pointerId < 0;
            if (pointer->kind == PointerEvent::Kind::Down) {
                pointersPressed.insert(pointer->pointerId);
                m_pressedThisFrame = true;
                m_pointerPressedThisFrame = true;
                m_keysInUse = false;
                m_pointersDown.insert(pointer->pointerId);
                // Both positions start at the press, so the press itself has a zero delta. A press
                // at (10, 10) moved to (15, 10) then gives a delta of (5, 0), with pressPosition
                // still (10, 10).
                m_tracks[pointer->pointerId] = {pointer->position, pointer->position};
            }
            const auto track = m_tracks.find(pointer->pointerId);
            if (track != m_tracks.end()) {
                pointer->pressPosition = track->second.press;
                pointer->delta = pointer->position - track->second.last;
                track->second.last = pointer->position;
            } else {
                // A pointer that is not down, such as a hovering mouse, has no track; its delta
                // stays as queued.
                pointer->pressPosition = pointer->position;
            }
            if (pointer->kind == PointerEvent::Kind::Up || pointer->kind == PointerEvent::Kind::Cancel) {
                // Removed before dispatch, so a handler of the release no longer finds this
                // pointer among those down.
                m_pointersDown.erase(pointer->pointerId);
                m_tracks.erase(pointer->pointerId);
            }
            if (m_pointerDispatcher) {
                m_pointerDispatcher(*pointer);
            }
        } else if (auto* wheel = std::get_if<WheelEvent>(&event)) {
            if (m_wheelDispatcher) {
                m_wheelDispatcher(*wheel);
            }
        }
    }
}

void InputSystem::ReleaseAll() {
    for (const auto& key : m_held) {
        // Held state changes only when BeginFrame delivers these, so keys still read as held until
        // then.
        m_queue.push_back(KeyEvent{key, false});
    }
    for (const int id : m_pointersDown) {
        PointerEvent cancel;
        cancel.kind = PointerEvent::Kind::Cancel;
        cancel.pointerId = id;
        if (const auto track = m_tracks.find(id); track != m_tracks.end()) {
            cancel.position = track->second.last;
        }
        m_queue.push_back(cancel);
    }
}

}  // namespace engine

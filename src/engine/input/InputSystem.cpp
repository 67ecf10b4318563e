#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

void InputSystem::Queue(Event event) { m_queue.push_back(std::move(event)); }

bool InputSystem::WasPressedThisFrame(std::string_view key) const {
    return std::any_of(m_keyEvents.begin(), m_keyEvents.end(),
                       [&](const KeyEvent& e) { return e.down && e.key == key; });
}

void InputSystem::BeginFrame() {
    m_keyEvents.clear();
    std::vector<Event> events;
    events.swap(m_queue);
    for (auto& event : events) {
        if (auto* key = std::get_if<KeyEvent>(&event)) {
            if (key->down) {
                m_held.insert(key->key);
            } else {
                m_held.erase(key->key);
            }
            m_keyEvents.push_back(*key);
        } else if (auto* pointer = std::get_if<PointerEvent>(&event)) {
            if (pointer->kind == PointerEvent::Kind::Down) {
                m_pointersDown.insert(pointer->pointerId);
                m_tracks[pointer->pointerId] = {pointer->position, pointer->position};
            }
            const auto track = m_tracks.find(pointer->pointerId);
            if (track != m_tracks.end()) {
                pointer->pressPosition = track->second.press;
                pointer->delta = pointer->position - track->second.last;
                track->second.last = pointer->position;
            } else {
                pointer->pressPosition = pointer->position;
            }
            if (pointer->kind == PointerEvent::Kind::Up || pointer->kind == PointerEvent::Kind::Cancel) {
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

#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/InputEvents.h"

namespace engine {

// Collects input from the platform (or a script) and hands it out once per frame: pointer events
// to the pointer dispatcher (the UI), keys to whoever asks.
class InputSystem {
public:
    using Event = std::variant<PointerEvent, KeyEvent, WheelEvent>;

    // Adds an event for the next frame.
    void Queue(Event event);
    // Delivers the queued events; called at the start of a frame. The release of a key or pointer
    // pressed in the same frame, and what follows it, wait for the next frame, so every press is
    // seen by at least one frame; so does a press of a key released in the same frame, so every
    // release is seen too.
    void BeginFrame();
    // True when a key, button or pointer went down this frame.
    bool AnyPressThisFrame() const { return m_pressedThisFrame; }
    // True when a pointer went down this frame.
    bool PointerPressThisFrame() const { return m_pointerPressedThisFrame; }
    // True once a key has been pressed since the last press of a pointer (and never before the first
    // key): whether the player is using keys, and a focus should be drawn.
    bool KeysInUse() const { return m_keysInUse; }
    // True once the mouse has moved or pressed in this run: the player has one.
    bool MouseSeen() const { return m_mouseSeen; }

    void SetPointerDispatcher(std::function<void(const PointerEvent&)> dispatcher) {
        m_pointerDispatcher = std::move(dispatcher);
    }
    void SetWheelDispatcher(std::function<void(const WheelEvent&)> dispatcher) {
        m_wheelDispatcher = std::move(dispatcher);
    }

    // The key events of this frame, in order.
    const std::vector<KeyEvent>& keyEvents() const { return m_keyEvents; }
    bool IsKeyHeld(std::string_view key) const { return m_held.find(std::string(key)) != m_held.end(); }
    bool WasPressedThisFrame(std::string_view key) const;
    // Releases every key and cancels every pointer (the window lost focus).
    void ReleaseAll();

    // The size of the screen in pixels.
    Vec2 screenSize() const { return m_screenSize; }
    void SetScreenSize(Vec2 size) { m_screenSize = size; }
    // Something to go on with next frame: queued events, or a key or pointer held down.
    bool Busy() const { return !m_queue.empty() || !m_held.empty() || !m_pointersDown.empty(); }
    // Pointers currently down, by id.
    const std::set<int>& pointersDown() const { return m_pointersDown; }

private:
    static bool WaitsForNextFrame(const Event& event, const std::set<std::string>& keysPressed,
                                  const std::set<std::string>& keysReleased, const std::set<int>& pointers);

    std::vector<Event> m_queue;
    bool m_pressedThisFrame = false;
    bool m_pointerPressedThisFrame = false;
    bool m_keysInUse = false;
    bool m_mouseSeen = false;
    std::vector<KeyEvent> m_keyEvents;
    std::set<std::string> m_held;
    std::set<int> m_pointersDown;
    std::function<void(const PointerEvent&)> m_pointerDispatcher;
    std::function<void(const WheelEvent&)> m_wheelDispatcher;
    Vec2 m_screenSize{1920, 1080};
    struct Track {
        Vec2 press;
        Vec2 last;
    };
    std::map<int, Track> m_tracks;  // press and last position of each pointer that is down
};

}  // namespace engine

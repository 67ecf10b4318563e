#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

// A pointer (mouse or finger) event. Positions are screen pixels, origin top-left, y down.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    // Fingers are numbered from 0 in the order they touch; the mouse is -1, its right button -2.
    int pointerId = 0;
    Vec2 position;
    // Where the press began.
    Vec2 pressPosition;
    // Movement since the previous event of the same pointer.
    Vec2 delta;
    // The mouse's right button: only a handler that takes it sees its press.
    bool secondary = false;
    // A Control key held down with the mouse's button (the second button of a one-button mouse).
    bool control = false;
};

// A key or controller button going down or up. Keys carry SDL's key names ("Left", "Z", "Space",
// "Left Shift", "Backspace", "Escape"); controller buttons are named "Pad A", "Pad B", "Pad X", "Pad Y",
// "Pad Back", "Pad Start", "Pad Up", "Pad Down", "Pad Left", "Pad Right".
struct KeyEvent {
    std::string key;
    bool down = true;
};

// A mouse wheel turn over a position.
struct WheelEvent {
    Vec2 position;
    float amount = 0;  // positive away from the user
};

}  // namespace engine

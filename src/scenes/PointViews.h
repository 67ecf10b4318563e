#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace scenes {

// The points views of a screen: the current points in the top right corner, the floating change
// text, the toast that rises from the top edge, and where gains float up from.
struct PointViews {
    engine::GameObject* now;
    engine::GameObject* change;
    engine::GameObject* toast;
    engine::GameObject* touch;
};

// The points in the top right corner, the floating change over everything, the toast under them.
PointViews BuildPointViews(engine::GameObject& canvas);
// The toast alone, for a screen without points (the puzzle's share notice).
// x places it across the screen (0: the middle).
engine::GameObject& BuildToast(engine::GameObject& canvas, float x = 0);

}  // namespace scenes

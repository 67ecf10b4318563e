#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class Graphic;

// Tweens, on the current engine, of an object's layout rectangle and of a graphic's colour, from
// their values when the tween starts. Each stops quietly when its object is destroyed.

// The rectangle's size (sizeDelta) to size.
std::shared_ptr<Tween> SizeTo(GameObject& object, Vec2 size, float seconds);
// The rectangle's anchored position to position, or its x alone.
std::shared_ptr<Tween> MoveTo(GameObject& object, Vec2 position, float seconds);
std::shared_ptr<Tween> MoveXTo(GameObject& object, float x, float seconds);
// The rectangle's local scale to scale.
std::shared_ptr<Tween> ScaleTo(GameObject& object, Vec2 scale, float seconds);
// The rectangle's local scale from a uniform value up (or down) to the scale it has when it starts.
std::shared_ptr<Tween> ScaleFrom(GameObject& object, float from, float seconds);
// The rectangle's rotation about z to degrees, the whole way: -360 from 0 is one full turn.
std::shared_ptr<Tween> RotateTo(GameObject& object, float degrees, float seconds);
// The graphic's colour to color.
std::shared_ptr<Tween> ColorTo(Graphic& graphic, Color color, float seconds);

}  // namespace engine

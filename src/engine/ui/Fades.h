#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;

// Tweens, on the current engine, of a graphic's alpha and of a group's alpha towards a value; each
// stops quietly when its graphic or group is destroyed.
std::shared_ptr<Tween> FadeTo(Graphic& graphic, float alpha, float seconds);
std::shared_ptr<Tween> FadeTo(CanvasGroup& group, float alpha, float seconds);

}  // namespace engine

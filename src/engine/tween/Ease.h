#pragma once

namespace engine {

// The easing curves: how a tween's progress (0 to 1 in time) maps to progress in value.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack };

// The eased progress at time fraction t (0 to 1).
float Evaluate(Ease ease, float t);

}  // namespace engine

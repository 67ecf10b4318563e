#pragma once

#include "engine/core/Scene.h"

namespace scenes {

// The engine's showcase: texts in four languages, a button, a slider, a toggle, a masked image,
// running tweens and a particle effect.
void BuildShowcaseScene(engine::Scene& scene);

}  // namespace scenes

#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The paper with its waves behind a screen, on a canvas of its own drawn first: it covers the whole
// screen at the picture's shape, past the edges of the main canvas on a screen wider or taller
// than 16:9, so no black bars show there.
void BuildScreenBackground(engine::Scene& scene);

}  // namespace scenes

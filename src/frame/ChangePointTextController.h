#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The floating text that shows a change of points (or any short text) where it happened: it pops
// in, holds, and fades.
class ChangePointTextController : public engine::Component {
public:
    // Gains show "+N" in cyan for 1.5 s, losses "-N" in yellow for 0.5 s.
    void AnimeChangePoint(engine::Vec3 position, int changePoint);
    // Shows str at a world position in color: at once, scaled up from nothing over 0.2 s, held for
    // interval seconds, faded out over 0.2 s. A later call runs alongside; its placement, text and
    // colour win.
    void AnimeChangeString(engine::Vec3 position, float interval, engine::Color color, const std::string& str);

    static constexpr float kPointUpHold = 1.5f;
    static constexpr float kPointDownHold = 0.5f;

    engine::Text* _ChangePointText = nullptr;
    engine::RectTransform* _ChangePointRect = nullptr;

protected:
    void Awake() override;

private:
    engine::Vec2 m_scale{1, 1};
};

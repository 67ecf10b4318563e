/*
 * Passes changes of look to RenderVersion along with the owning object, and supplies the colour,
 * hit test and corners that drawing uses.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RenderVersion.h"

namespace engine {

void Graphic::SetColor(Color color) { RenderVersion::Set(m_color, color, attachedTo()); }

void Graphic::SetTint(Color tint) { RenderVersion::Set(m_tint, tint, attachedTo()); }

// Appearing or vanishing changes the picture though no field does.
void Graphic::OnEnable() { RenderVersion::Touch(attachedTo()); }
void Graphic::OnDisable() { RenderVersion::Touch(attachedTo()); }

Color Graphic::DrawColor(const DrawContext& context) const {
    Color c = m_color * m_tint;
    // Alpha 0.8 under groups at 0.5 draws at 0.4.
    c.a *= context.alpha;
    return c;
}

bool Graphic::Hits(Vec2 local) const { return rect().rect().Contains(local); }

// The top edge is yMax, as local y points up.
void QuadCorners(const Affine2& toScreen, const RectF& local, Vec2 out[4]) {
    out[0] = toScreen.Apply({local.x, local.yMax()});
    out[1] = toScreen.Apply({local.xMax(), local.yMax()});
    out[2] = toScreen.Apply({local.xMax(), local.y});
    out[3] = toScreen.Apply({local.x, local.y});
}

}  // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RenderDevice;
struct Sprite;

// A sprite mask being drawn through: plain-colour images under it take the sprite's outline.
struct MaskSilhouette {
    const Sprite* sprite = nullptr;
    RectF maskRect;        // the mask's rectangle in its own space
    Affine2 maskToScreen;  // the mask's space to screen pixels
};

// What a graphic needs to draw itself.
struct DrawContext {
    RenderDevice& device;
    Affine2 toScreen;  // the graphic's own space to screen pixels
    float alpha = 1;   // opacity from the canvas groups above
    const MaskSilhouette* silhouette = nullptr;
};

// Something drawn in its object's rectangle: a colour, and whether it catches pointers.
class Graphic : public Component {
public:
    Color color() const { return m_color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }
    // The colour a button's transition multiplies in; white when none.
    Color tint() const { return m_tint; }
    void SetTint(Color tint);
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    // Draws the graphic; called by the scene renderer in sibling order.
    virtual void Draw(DrawContext& context) = 0;
    // True when a point in the object's own space hits the graphic.
    virtual bool Hits(Vec2 local) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The colour to draw with: colour, tint and the groups' opacity.
    Color DrawColor(const DrawContext& context) const;

private:
    Color m_color = Color::White();
    Color m_tint = Color::White();
    bool m_raycastTarget = true;
};

// Writes the four corners of a local rectangle (top-left, top-right, bottom-right, bottom-left) in screen pixels.
void QuadCorners(const Affine2& toScreen, const RectF& local, Vec2 out[4]);

}  // namespace engine

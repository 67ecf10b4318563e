#pragma once

#include <memory>

#include "engine/res/SpriteAtlas.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Draws a sprite (or plain colour when it has none) in its rectangle.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // Keeps pixel art sharp when scaled (nearest-neighbour sampling).
    bool pixelArt() const { return m_pixelArt; }
    void SetPixelArt(bool pixelArt);
    // Keeps the sprite's shape, fitted and centred in the rectangle.
    void SetPreserveAspect(bool preserve);

    Type type() const { return m_type; }
    void SetType(Type type);
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);

    void Draw(DrawContext& context) override;

private:
    RectF DrawnRect() const;

    std::shared_ptr<const Sprite> m_sprite;
    bool m_pixelArt = false;
    bool m_preserveAspect = false;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    float m_fillAmount = 1;
};

}  // namespace engine

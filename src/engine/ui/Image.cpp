/*
 * Draws an image as a single quad. DrawnRect fits the rectangle to the sprite's proportions, and
 * Draw trims it for a partial fill, works out the colour and leaves early if nothing would show.
 * It then takes one of three ways: a plain colour cut to a mask's sprite, a plain colour alone, or
 * the image's own sprite. The setters go through RenderVersion with the owning object.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RenderVersion.h"
#include "engine/render/RenderDevice.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) { RenderVersion::Set(m_sprite, std::move(sprite), attachedTo()); }

void Image::SetPixelArt(bool pixelArt) { RenderVersion::Set(m_pixelArt, pixelArt, attachedTo()); }

void Image::SetPreserveAspect(bool preserve) { RenderVersion::Set(m_preserveAspect, preserve, attachedTo()); }

void Image::SetType(Type type) { RenderVersion::Set(m_type, type, attachedTo()); }

void Image::SetFillMethod(FillMethod method) { RenderVersion::Set(m_fillMethod, method, attachedTo()); }

// Clamped so that a fill never reaches past the rectangle or the sprite's part of the texture.
void Image::SetFillAmount(float amount) { RenderVersion::Set(m_fillAmount, std::clamp(amount, 0.0f, 1.0f), attachedTo()); }

RectF Image::DrawnRect() const {
    RectF r = rect().rect();
    // A sprite with no width or height has no usable aspect, so the full rectangle is kept.
    if (m_preserveAspect && m_sprite && m_sprite->rect.width > 0 && m_sprite->rect.height > 0) {
        const float aspect = m_sprite->rect.width / m_sprite->rect.height;
        // Too wide: a 200 by 100 rectangle with a square sprite becomes 100 wide and moves right
        // by 50 to stay centred.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) / 2;
            r.width = w;
        } else {
            // Too tall: 100 by 200 with a square sprite becomes 100 high, moved up by 50.
            const float h = r.width / aspect;
            r.y += (r.height - h) / 2;
            r.height = h;
        }
    }
    return r;
}

void Image::Draw(DrawContext& context) {
    RectF local = DrawnRect();
    // Texture coordinates of the drawn part, as fractions of the sprite (u right, v up).
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    // The rectangle and the texture range shrink by the same fraction, so the picture is cut, not
    // squeezed. At 0.25, a width of 100 becomes 25 and u1 becomes 0.25. The left or bottom edge
    // stays put.
    if (m_type == Type::Filled) {
        if (m_fillMethod == FillMethod::Horizontal) {
            local.width *= m_fillAmount;
            u1 = m_fillAmount;
        } else {
            local.height *= m_fillAmount;
            v1 = m_fillAmount;
        }
    }
    const Color color = DrawColor(context);
    // Tested after the trimming, so a fill of 0 ends here.
    if (color.a <= 0 || local.width == 0 || local.height == 0) {
        return;
    }

    if (!m_sprite && context.silhouette != nullptr && context.silhouette->sprite != nullptr) {
        // A plain colour under a sprite mask shows in the mask's outline where the two overlap.
        const MaskSilhouette& mask = *context.silhouette;
        // Goes from the image's space to the screen, then back into the mask's space, where the
        // overlap is easy to cut.
        const Affine2 toMask = mask.maskToScreen.Inverse() * context.toScreen;
        // At any other angle the overlap need not be a rectangle, and the image is drawn below as
        // a plain quad.
        if (toMask.IsAxisAligned()) {
            const Vec2 a = toMask.Apply(local.min());
            const Vec2 b = toMask.Apply({local.xMax(), local.yMax()});
            // The inner min and max put the corners in order, since a mirrored transform swaps
            // them. An image from 0 to 100 and a mask from 60 to 160 overlap from 60 to 100.
            const float x0 = std::max(std::min(a.x, b.x), mask.maskRect.x);
            const float x1 = std::min(std::max(a.x, b.x), mask.maskRect.xMax());
            const float y0 = std::max(std::min(a.y, b.y), mask.maskRect.y);
            const float y1 = std::min(std::max(a.y, b.y), mask.maskRect.yMax());
            // Passing this test also means the mask has a width and height above zero, so the
            // divisions below hold.
            if (x0 >= x1 || y0 >= y1) {
                return;
            }
            const Sprite& sprite = *mask.sprite;
            const RectF clipped{x0, y0, x1 - x0, y1 - y0};
            // Where the overlap lies within the mask: 60 to 100 in a mask from 60 to 160 gives 0
            // to 0.4.
            const float fu0 = (x0 - mask.maskRect.x) / mask.maskRect.width;
            const float fu1 = (x1 - mask.maskRect.x) / mask.maskRect.width;
            const float fv0 = (y0 - mask.maskRect.y) / mask.maskRect.height;
            const float fv1 = (y1 - mask.maskRect.y) / mask.maskRect.height;
            const float tw = static_cast<float>(sprite.texture->width());
            const float th = static_cast<float>(sprite.texture->height());
            const float su0 = (sprite.rect.x + fu0 * sprite.rect.width) / tw;
            const float su1 = (sprite.rect.x + fu1 * sprite.rect.width) / tw;
            // The sprite's rectangle counts up from the texture's bottom while v counts down from
            // its top, hence the 1 minus. A sprite at y 0, 32 high in a texture of 64, has its
            // bottom at v 1 and its top at 0.5.
            const float sv0 = 1 - (sprite.rect.y + fv0 * sprite.rect.height) / th;  // bottom, top-down v
            const float sv1 = 1 - (sprite.rect.y + fv1 * sprite.rect.height) / th;  // top
            Vec2 corners[4];
            // The overlap is in the mask's space, so the mask's matrix takes it to the screen.
            QuadCorners(mask.maskToScreen, clipped, corners);
            const Vertex quad[4] = {{corners[0], color, {su0, sv1}},
                                    {corners[1], color, {su1, sv1}},
                                    {corners[2], color, {su1, sv0}},
                                    {corners[3], color, {su0, sv0}}};
            context.device.DrawImage(*sprite.texture, true, true, quad);
            return;
        }
    }

    Vec2 corners[4];
    QuadCorners(context.toScreen, local, corners);
    // A sprite without a texture is drawn as a plain colour too.
    if (!m_sprite || !m_sprite->texture) {
        const Vertex quad[4] = {{corners[0], color, {}}, {corners[1], color, {}}, {corners[2], color, {}},
                                {corners[3], color, {}}};
        context.device.DrawColor(quad);
        return;
    }
    const Sprite& sprite = *m_sprite;
    const float tw = static_cast<float>(sprite.texture->width());
    const float th = static_cast<float>(sprite.texture->height());
    // A sprite at x 64, 32 wide in a texture of 128 and half filled, runs from 0.5 to 0.625.
    const float left = (sprite.rect.x + u0 * sprite.rect.width) / tw;
    const float right = (sprite.rect.x + u1 * sprite.rect.width) / tw;
    const float top = 1 - (sprite.rect.y + v1 * sprite.rect.height) / th;
    const float bottom = 1 - (sprite.rect.y + v0 * sprite.rect.height) / th;
    // The texture corners must follow the order QuadCorners writes, from top left clockwise, or
    // the picture would be turned or flipped.
    const Vertex quad[4] = {{corners[0], color, {left, top}},
                            {corners[1], color, {right, top}},
                            {corners[2], color, {right, bottom}},
                            {corners[3], color, {left, bottom}}};
    context.device.DrawImage(*sprite.texture, m_pixelArt, false, quad);
}

}  // namespace engine

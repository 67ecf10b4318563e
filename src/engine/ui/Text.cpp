/*
 * Turns a string and its look into a rendered image and draws that image as a textured quad inside
 * the object's rectangle. The setters only store values through RenderVersion::Set; Draw does the
 * work later. It asks the device for an image at screen pixel size, shrinks it if wanted, and
 * keeps it until a compared input changes. Placement, partial reveal, outline and shadow are
 * worked out again on each draw, so changing a colour or an offset needs no new image.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RenderVersion.h"
#include "engine/core/Utf8.h"
#include "engine/render/Fonts.h"

namespace engine {

void Text::SetText(std::string text) { RenderVersion::Set(m_text, std::move(text), attachedTo()); }

void Text::SetFontSize(float size) { RenderVersion::Set(m_fontSize, size, attachedTo()); }

void Text::SetAlignment(Align horizontal, VerticalAlign vertical) {
    RenderVersion::Set(m_align, horizontal, attachedTo());
    RenderVersion::Set(m_verticalAlign, vertical, attachedTo());
}

void Text::SetWrap(bool wrap) { RenderVersion::Set(m_wrap, wrap, attachedTo()); }

void Text::SetShrinkToFit(bool shrink) { RenderVersion::Set(m_shrinkToFit, shrink, attachedTo()); }

// Folds negative counts into -1, so that -5 set after -1 stores the same value again.
void Text::SetRevealed(int characters) { RenderVersion::Set(m_revealed, characters < 0 ? -1 : characters, attachedTo()); }

void Text::SetFont(std::string path) { RenderVersion::Set(m_font, std::move(path), attachedTo()); }

bool Text::Hits(Vec2 local) const { return rect().rect().Contains(local); }

void Text::SetOutline(Color color, float width) {
    RenderVersion::Set(m_outline, color, attachedTo());
    RenderVersion::Set(m_outlineWidth, width, attachedTo());
}

void Text::SetShadow(Color color, Vec2 offset) {
    RenderVersion::Set(m_shadow, color, attachedTo());
    RenderVersion::Set(m_shadowOffset, offset, attachedTo());
}

void Text::Draw(DrawContext& context) {
    const Color color = DrawColor(context);
    if (m_text.empty() || color.a <= 0) {
        return;
    }
    const RectF local = rect().rect();
    // Pixels per canvas unit along the text's own x axis.
    const float scale = std::sqrt(context.toScreen.a * context.toScreen.a + context.toScreen.b * context.toScreen.b);
    // With the x axis collapsed to nothing, the divisions by scale further down would divide by
    // zero.
    if (scale <= 0) {
        return;
    }
    TextStyle style;
    style.fontPath = m_font.empty() ? Fonts::Current() : m_font;
    // The image is made in screen pixels so that drawing does not stretch it: size 32 at scale 1.5
    // asks for 48.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(m_fontSize * scale)));
    // 0 stands for no wrapping, so a wrapped text in a very narrow rectangle still asks for at
    // least 1.
    style.wrapWidth = m_wrap ? std::max(1, static_cast<int>(local.width * scale)) : 0;
    style.align = static_cast<int>(m_align);
    const bool shrinks = m_shrinkToFit && !m_wrap;
    // A wrapped text shrinks to its rectangle's height (its lines to its width).
    const bool shrinksWrapped = m_shrinkToFit && m_wrap;
    // Compares the style asked for, not the shrunk one, or a shrunk text would be rendered again
    // on each draw. The rectangle's width is checked only for an unwrapped shrinking text, since a
    // wrapped one carries it in wrapWidth. A render that gave no image is tried again on the next
    // draw.
    if (!m_image || m_imageStyle != style || m_imageText != m_text || m_imageDevice != &context.device ||
        m_imageShrinks != shrinks || (shrinks && m_imageRectWidth != local.width) ||
        (shrinksWrapped && m_imageRectHeight != local.height)) {
        m_drawnStyle = style;
        m_image = context.device.RenderText(style, m_text);
        const float room = local.width * scale;
        // Width grows roughly with size, so one correction is made: 40 pixels giving a width of
        // 400 in a room of 300 becomes 30. With less than one pixel of room the asked size stays.
        if (shrinks && m_image && static_cast<float>(m_image->width()) > room && room >= 1) {
            m_drawnStyle.pixelSize = std::max(1, static_cast<int>(std::floor(static_cast<float>(style.pixelSize) * room /
                                                                             static_cast<float>(m_image->width()))));
            m_image = context.device.RenderText(m_drawnStyle, m_text);
        }
        const float height = local.height * scale;
        constexpr float kStep = 0.9f;     // each try a tenth smaller
        constexpr float kSmallest = 0.5f;  // and never below half the size
        // Line breaks move as the size changes, so each try is rendered and measured. From 40 the
        // sizes go 36, 32, 28, 25, 22; the next, 19.8, is under 20, so it stops there even if
        // still too tall.
        while (shrinksWrapped && m_image && static_cast<float>(m_image->height()) > height &&
               static_cast<float>(m_drawnStyle.pixelSize) * kStep >= static_cast<float>(style.pixelSize) * kSmallest) {
            m_drawnStyle.pixelSize = std::max(1, static_cast<int>(std::floor(static_cast<float>(m_drawnStyle.pixelSize) * kStep)));
            m_image = context.device.RenderText(m_drawnStyle, m_text);
        }
        m_imageStyle = style;
        m_imageText = m_text;
        m_imageDevice = &context.device;
        m_imageRectWidth = local.width;
        m_imageRectHeight = local.height;
        m_imageShrinks = shrinks;
        // The prefix was measured for the previous text and drawn size, so its width no longer
        // compares with the new image.
        m_prefixImage.reset();
        m_prefixCharacters = -1;
    }
    if (!m_image) {
        return;
    }
    const float w = static_cast<float>(m_image->width()) / scale;
    const float h = static_cast<float>(m_image->height()) / scale;
    // The share of the image's width the revealed characters take.
    float shown = 1;
    if (m_revealed >= 0 && static_cast<std::size_t>(m_revealed) < utf8::CharacterCount(m_text)) {
        if (m_revealed == 0) {
            return;
        }
        if (m_prefixCharacters != m_revealed) {
            m_prefixImage = context.device.RenderText(m_drawnStyle, utf8::FirstCharacters(m_text, static_cast<std::size_t>(m_revealed)));
            m_prefixCharacters = m_revealed;
        }
        if (!m_prefixImage) {
            return;
        }
        // A prefix 50 wide in an image 200 wide gives 0.25: the quad is a quarter as wide and
        // samples only the left quarter. The cap keeps sampling inside the image.
        shown = std::min(1.0f, static_cast<float>(m_prefixImage->width()) / static_cast<float>(m_image->width()));
    }
    // Placed by the full width w, not the shown part, so revealed letters stay put as more appear.
    float x = local.x;
    if (m_align == Align::Center) {
        x = local.x + (local.width - w) / 2;
    } else if (m_align == Align::Right) {
        x = local.xMax() - w;
    }
    float y = local.y + (local.height - h) / 2;
    if (m_verticalAlign == VerticalAlign::Top) {
        y = local.yMax() - h;
    } else if (m_verticalAlign == VerticalAlign::Bottom) {
        y = local.y;
    }
    // Whole pixels keep glyphs crisp when the text is not rotated.
    Vec2 corners[4];
    QuadCorners(context.toScreen, {x, y, w * shown, h}, corners);
    if (context.toScreen.IsAxisAligned()) {
        const Vec2 offset{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
        for (Vec2& corner : corners) {
            corner += offset;
        }
    }
    if (m_outline.a > 0 && m_outlineWidth > 0) {
        // The glyphs drawn in the rim's colour all around, then the text over them.
        const Color rim = m_outline.WithAlpha(m_outline.a * color.a);
        // At least one pixel, so a thin rim does not vanish at small scales. The diagonals use 0.7
        // to keep a similar distance: radius 3 gives 2 each way.
        const float r = std::max(1.0f, std::round(m_outlineWidth * scale));
        for (const Vec2 direction : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}, Vec2{0.7f, 0.7f},
                                     Vec2{-0.7f, 0.7f}, Vec2{0.7f, -0.7f}, Vec2{-0.7f, -0.7f}}) {
            const Vec2 by{std::round(direction.x * r), std::round(direction.y * r)};
            const Vertex under[4] = {{corners[0] + by, rim, {0, 0}},
                                     {corners[1] + by, rim, {shown, 0}},
                                     {corners[2] + by, rim, {shown, 1}},
                                     {corners[3] + by, rim, {0, 1}}};
            context.device.DrawText(*m_image, under);
        }
    }
    if (m_shadow.a > 0) {
        const Color shade = m_shadow.WithAlpha(m_shadow.a * color.a);
        // The offset has y up and the screen has y down, hence the minus: (2, -2) at scale 1.5
        // becomes (3, 3). Only the scale is applied, so the shadow does not turn with rotated
        // text.
        const Vec2 by{std::round(m_shadowOffset.x * scale), std::round(-m_shadowOffset.y * scale)};
        const Vertex under[4] = {{corners[0] + by, shade, {0, 0}},
                                 {corners[1] + by, shade, {shown, 0}},
                                 {corners[2] + by, shade, {shown, 1}},
                                 {corners[3] + by, shade, {0, 1}}};
        context.device.DrawText(*m_image, under);
    }
    const Vertex quad[4] = {{corners[0], color, {0, 0}},
                            {corners[1], color, {shown, 0}},
                            {corners[2], color, {shown, 1}},
                            {corners[3], color, {0, 1}}};
    context.device.DrawText(*m_image, quad);
}

}  // namespace engine

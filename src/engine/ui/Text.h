#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UTF-8 text drawn in its rectangle in one font, size and colour.
class Text : public Graphic {
public:
    enum class Align { Left = 0, Center = 1, Right = 2 };
    enum class VerticalAlign { Top, Middle, Bottom };

    Text() { SetColor(Color::Black()); }

    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    void SetAlignment(Align horizontal, VerticalAlign vertical = VerticalAlign::Middle);
    // Wraps lines at the rectangle's width.
    void SetWrap(bool wrap);
    // Draws a line wider than the rectangle at the largest whole pixel size that fits it; a wrapped
    // text taller than the rectangle smaller, a tenth at a time (down to half its size), until it fits.
    void SetShrinkToFit(bool shrink);
    // Draws only the first `characters` characters, where the whole text would put them; a negative
    // count draws all.
    void SetRevealed(int characters);
    int revealed() const { return m_revealed; }
    // The font file; empty: the current language's font.
    void SetFont(std::string path);
    const std::string& font() const { return m_font; }
    // A copy of the text drawn under it in color, moved by offset (canvas units, y up), so that a
    // light text reads on a light ground; a clear colour draws none. It fades with the text.
    void SetShadow(Color color, Vec2 offset);
    // A rim of width (canvas units) around every glyph, drawn under it in color.
    void SetOutline(Color color, float width);
    bool Hits(Vec2 local) const override;

    void Draw(DrawContext& context) override;

private:
    std::string m_text;
    std::string m_font;
    float m_fontSize = 32;
    Align m_align = Align::Left;
    VerticalAlign m_verticalAlign = VerticalAlign::Middle;
    bool m_wrap = false;
    bool m_shrinkToFit = false;
    int m_revealed = -1;
    Color m_shadow = Color::Clear();
    Vec2 m_shadowOffset{0, 0};
    Color m_outline = Color::Clear();
    float m_outlineWidth = 0;

    std::shared_ptr<TextImage> m_image;
    TextStyle m_imageStyle;  // asked for
    TextStyle m_drawnStyle;  // drawn at: smaller where the text is shrunk to fit
    std::string m_imageText;
    const RenderDevice* m_imageDevice = nullptr;
    float m_imageRectWidth = 0;
    float m_imageRectHeight = 0;
    bool m_imageShrinks = false;
    // The revealed characters alone, for the width they take.
    std::shared_ptr<TextImage> m_prefixImage;
    int m_prefixCharacters = -1;
};

}  // namespace engine

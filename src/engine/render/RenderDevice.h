#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/res/PixelImage.h"

namespace engine {

// One corner of a drawn quad: screen position in pixels (origin top-left, y down), colour, and
// texture coordinate (0 to 1 across the image, v down from its top row).
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// The pixel edge nearest a screen position, halves up. The position is first taken to the nearest
// 1/256 pixel, so that two edges that meet, computed along different sums (a tile's bottom, the next
// tile's top), round alike even when float error puts them either side of a half.
inline float PixelEdge(float v) { return std::floor(std::round(v * 256.0f) / 256.0f + 0.5f); }

// A screen rectangle in whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// How a text is laid out: the font file, the size in pixels, the width at which it wraps (0: never)
// and the horizontal alignment of its lines (0 left, 1 centre, 2 right).
struct TextStyle {
    std::string fontPath;
    int pixelSize = 16;
    int wrapWidth = 0;
    int align = 0;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A text rendered to an image by the device, white on transparent, tinted when drawn.
class TextImage {
public:
    virtual ~TextImage() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

// Draws on the platform's screen or on an image; SDL's renderers implement it.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // The drawing surface's size in pixels.
    virtual Vec2 size() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;

    // Draws a quad (corners in order top-left, top-right, bottom-right, bottom-left) textured with
    // image; pointFilter keeps pixel art sharp; silhouette uses only the image's alpha, coloured by
    // the vertex colour.
    virtual void DrawImage(const PixelImage& image, bool pointFilter, bool silhouette, const Vertex quad[4]) = 0;
    // Draws a quad of plain colour.
    virtual void DrawColor(const Vertex quad[4]) = 0;

    // A text laid out in style; null when the font cannot be read or the text is empty.
    virtual std::shared_ptr<TextImage> RenderText(const TextStyle& style, std::string_view text) = 0;
    virtual void DrawText(const TextImage& text, const Vertex quad[4]) = 0;

    // Limits drawing to rect until the matching PopClip; clips nest by intersection.
    virtual void PushClip(PixelRect rect) = 0;
    virtual void PopClip() = 0;

    // Writes what was last drawn to a PNG file; throws std::runtime_error naming it on failure.
    virtual void SaveScreenshot(const std::filesystem::path& path) = 0;
};

}  // namespace engine

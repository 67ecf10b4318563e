#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// Whether a quad's edges run along the screen's axes (a picture neither turned nor sheared).
inline bool AxisAligned(const Vertex quad[4]) {
    return quad[0].position.y == quad[1].position.y && quad[2].position.y == quad[3].position.y &&
           quad[0].position.x == quad[3].position.x && quad[1].position.x == quad[2].position.x;
}

// A screen rectangle in whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
    bool empty() const { return width <= 0 || height <= 0; }
    long area() const { return empty() ? 0 : static_cast<long>(width) * height; }
    // The pixels in both (empty when none).
    PixelRect Intersect(const PixelRect& o) const {
        const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    // The smallest rectangle holding both.
    PixelRect Union(const PixelRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        const int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
        return {x0, y0, x1 - x0, y1 - y0};
    }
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
    // Tells texts apart for as long as the program runs (an address can be used again).
    std::uint64_t serial() const { return m_serial; }

protected:
    TextImage() : m_serial(++s_serials) {}

private:
    static inline std::uint64_t s_serials = 0;
    std::uint64_t m_serial;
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

    // Redrawing part of a frame. A device that keeps its last frame's pixels after EndFrame (a
    // software surface) can start a frame that leaves them, then redraw areas of it: a scissor
    // cuts every draw to one area without changing how the draw is laid out (clips do change
    // it: a thin line is kept inside its clip), and ClearArea fills an area with a colour.
    virtual bool keepsLastFrame() const { return false; }
    virtual void BeginKeptFrame() { BeginFrame(Color::Black()); }
    virtual void SetScissor(const PixelRect* area) { (void)area; }
    virtual void ClearArea(PixelRect area, Color clear) { (void)area, (void)clear; }
    // Whether a scissor through a textured quad (a picture, or else a text — picture null — of
    // width by height) leaves the pixels inside it as a whole draw makes them; a stretched copy
    // may be sampled afresh.
    virtual bool CutsExactly(int width, int height, const Vertex quad[4], const PixelImage* picture) const {
        (void)width, (void)height, (void)quad, (void)picture;
        return true;
    }
    // The next frame is drawn whole (the screen was exposed or is read).
    virtual void ForgetLastFrame() {}
    // The frame being drawn changed only these areas of the last one: a device that shows its
    // frames on a window may show just them (the rest of the window already shows the same).
    virtual void ShowOnly(const std::vector<PixelRect>& areas) { (void)areas; }

    // A backdrop: an image of the screen's size that a device which keeps its frames can draw on
    // whole (between BeginBackdrop, false when it has none, and EndBackdrop, outside a frame) and
    // copy areas of onto a frame as they are (the scissor applies). DropBackdrop frees it.
    virtual bool BeginBackdrop(Color clear) { (void)clear; return false; }
    virtual void EndBackdrop() {}
    virtual void CopyBackdrop(PixelRect area) { (void)area; }
    virtual void DropBackdrop() {}
    // Nothing changed this frame: what only animations use may be freed.
    virtual void Rest() {}

    // A device that notes a frame's draws before drawing them can repeat a run of the last frame's:
    // how many this frame has noted so far (kNoNotes for a device that notes none), and the last
    // frame's draws [from, to) noted again as they were, with their clips (false: it cannot).
    static constexpr std::size_t kNoNotes = static_cast<std::size_t>(-1);
    virtual std::size_t NotedDraws() const { return kNoNotes; }
    virtual bool RepeatLastDraws(std::size_t from, std::size_t to) {
        (void)from, (void)to;
        return false;
    }
    // For checking repeats: the draws noted so far are kept as the frame expected and the frame
    // starts again; then whether the draws noted since are the same.
    virtual void KeepNotedAsExpected() {}
    virtual bool NotedAsExpected() const { return true; }
};

}  // namespace engine

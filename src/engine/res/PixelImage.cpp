/*
 * Stores RGBA bytes top row first while pixel access counts y from the bottom, with Offset turning
 * one into the other. Each access by coordinates goes through CheckBlock before it touches the
 * bytes. Every construction, copy, move and assignment takes a fresh id, so a cache keyed by id
 * cannot mistake one image's contents for another's. Writing pixels does not change the version;
 * Apply has to follow for caches to notice.
 */
#include "engine/res/PixelImage.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
// Atomic, so that images made on different threads still get different ids.
std::atomic<std::uint64_t> g_nextId{1};

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

PixelImage::PixelImage(const PixelImage& other)
    : m_width(other.m_width), m_height(other.m_height), m_bytes(other.m_bytes), m_id(g_nextId++) {}

PixelImage& PixelImage::operator=(const PixelImage& other) {
    m_width = other.m_width;
    m_height = other.m_height;
    m_bytes = other.m_bytes;
    // The assigned-to image changes identity too: its pixels were replaced, so whatever a cache
    // holds under its old id no longer matches.
    m_id = g_nextId++;
    return *this;
}

PixelImage::PixelImage(PixelImage&& other) noexcept
    : m_width(other.m_width), m_height(other.m_height), m_bytes(std::move(other.m_bytes)), m_id(g_nextId++) {}

PixelImage& PixelImage::operator=(PixelImage&& other) noexcept {
    m_width = other.m_width;
    m_height = other.m_height;
    m_bytes = std::move(other.m_bytes);
    m_id = g_nextId++;
    return *this;
}

PixelImage::PixelImage(int width, int height) : m_width(width), m_height(height), m_id(g_nextId++) {
    // Checked before the casts below, which would turn a negative size into a huge one. A zero
    // width or height is allowed and gives an image without bytes.
    if (width < 0 || height < 0) {
        throw std::invalid_argument("image size must not be negative");
    }
    m_bytes.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
}

PixelImage PixelImage::FromTopDownRgba8(int width, int height, const std::uint8_t* rgba) {
    PixelImage image(width, height);
    // The caller must supply width * height * 4 readable bytes, since the length is not passed and
    // cannot be checked. Both sides run top row first, so no rows are flipped.
    std::copy(rgba, rgba + image.m_bytes.size(), image.m_bytes.begin());
    return image;
}

// An empty block passes even on the far edge: x equal to the image's width is accepted when the
// block's width is 0.
void PixelImage::CheckBlock(int x, int y, int width, int height) const {
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > m_width || y + height > m_height) {
        throw std::out_of_range("pixel block " + std::to_string(width) + "x" + std::to_string(height) + " at (" +
                                std::to_string(x) + ", " + std::to_string(y) + ") is outside a " +
                                std::to_string(m_width) + "x" + std::to_string(m_height) + " image");
    }
}

Color PixelImage::GetPixel(int x, int y) const {
    CheckBlock(x, y, 1, 1);
    const std::uint8_t* p = &m_bytes[Offset(x, y)];
    return Color::Bytes(p[0], p[1], p[2], p[3]);
}

void PixelImage::SetPixel(int x, int y, Color color) {
    CheckBlock(x, y, 1, 1);
    std::uint8_t* p = &m_bytes[Offset(x, y)];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

std::vector<Color> PixelImage::GetPixels(int x, int y, int width, int height) const {
    CheckBlock(x, y, width, height);
    std::vector<Color> block;
    block.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            // Looked up pixel by pixel because rows going up lie backwards in memory. In a 4 by 3
            // image, pixel (1, 0) is at byte ((3 - 1 - 0) * 4 + 1) * 4 = 36.
            const std::uint8_t* p = &m_bytes[Offset(column, row)];
            block.push_back(Color::Bytes(p[0], p[1], p[2], p[3]));
        }
    }
    return block;
}

void PixelImage::SetPixels(int x, int y, int width, int height, const std::vector<Color>& pixels) {
    CheckBlock(x, y, width, height);
    // Both checks come before the first write, so a refused call leaves the image unchanged.
    if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        throw std::invalid_argument("pixel block has " + std::to_string(pixels.size()) + " pixels, expected " +
                                    std::to_string(width * height));
    }
    size_t next = 0;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            const Color& c = pixels[next++];
            std::uint8_t* p = &m_bytes[Offset(column, row)];
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
        }
    }
}

}  // namespace engine

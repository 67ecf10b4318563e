#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// An image of 8-bit RGBA pixels that can be read and written. Reads and writes use coordinates from
// the bottom-left corner, y up; the bytes are kept top row first, as image files and textures hold them.
class PixelImage {
public:
    // A width by height image of transparent black.
    PixelImage(int width, int height);
    // Copies are images of their own: each has its own id.
    PixelImage(const PixelImage& other);
    PixelImage& operator=(const PixelImage& other);
    PixelImage(PixelImage&& other) noexcept;
    PixelImage& operator=(PixelImage&& other) noexcept;
    // An image from 8-bit RGBA bytes listed top row first.
    static PixelImage FromTopDownRgba8(int width, int height, const std::uint8_t* rgba);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // The pixel at (x, y); throws std::out_of_range outside the image.
    Color GetPixel(int x, int y) const;
    // Sets a pixel; each channel is rounded to the nearest of 256 steps.
    void SetPixel(int x, int y, Color color);
    // The block of width by height pixels whose lower-left pixel is (x, y), row after row from the
    // bottom row up, left to right within a row; throws std::out_of_range when it leaves the image.
    std::vector<Color> GetPixels(int x, int y, int width, int height) const;
    // Writes a block in the order GetPixels returns it.
    void SetPixels(int x, int y, int width, int height, const std::vector<Color>& pixels);
    // Commits written pixels: textures made from the image are refreshed before they are next drawn.
    void Apply() { ++m_version; }

    // The bytes, top row first, four per pixel.
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::vector<std::uint8_t>& bytes() { return m_bytes; }
    // Grows with every Apply, so that a texture cache can tell a stale copy.
    std::uint64_t version() const { return m_version; }
    // Unique to this image for the life of the process, so caches can tell images apart.
    std::uint64_t id() const { return m_id; }

private:
    void CheckBlock(int x, int y, int width, int height) const;
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(m_height - 1 - y) * static_cast<std::size_t>(m_width) +
                static_cast<std::size_t>(x)) * 4;
    }

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_bytes;
    std::uint64_t m_version = 0;
    std::uint64_t m_id;
};

}  // namespace engine

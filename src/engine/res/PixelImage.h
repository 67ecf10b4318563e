#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A colour with red, green, blue and alpha from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

// An image whose pixels can be read and written; coordinates start at the bottom-left corner, y up.
class PixelImage {
public:
    // A width by height image of transparent black.
    PixelImage(int width, int height);
    // An image from 8-bit RGBA bytes listed top row first, as image files store them.
    static PixelImage FromTopDownRgba8(int width, int height, const std::uint8_t* rgba);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // The pixel at (x, y); throws std::out_of_range outside the image.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // The block of width by height pixels whose lower-left pixel is (x, y), row after row from the
    // bottom row up, left to right within a row; throws std::out_of_range when it leaves the image.
    std::vector<Color> GetPixels(int x, int y, int width, int height) const;
    // Writes a block in the order GetPixels returns it.
    void SetPixels(int x, int y, int width, int height, const std::vector<Color>& pixels);
    // Commits written pixels; an in-memory image has nothing more to do.
    void Apply() {}

private:
    void CheckBlock(int x, int y, int width, int height) const;

    int m_width;
    int m_height;
    std::vector<Color> m_pixels;  // bottom row first
};

}  // namespace engine

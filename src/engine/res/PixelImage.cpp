#include "engine/res/PixelImage.h"

#include <stdexcept>
#include <string>

namespace engine {

PixelImage::PixelImage(int width, int height) : m_width(width), m_height(height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("image size must not be negative");
    }
    m_pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

PixelImage PixelImage::FromTopDownRgba8(int width, int height, const std::uint8_t* rgba) {
    PixelImage image(width, height);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* source = rgba + static_cast<size_t>(row) * static_cast<size_t>(width) * 4;
        const int y = height - 1 - row;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = source + static_cast<size_t>(x) * 4;
            image.m_pixels[static_cast<size_t>(x + y * width)] =
                Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        }
    }
    return image;
}

void PixelImage::CheckBlock(int x, int y, int width, int height) const {
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > m_width || y + height > m_height) {
        throw std::out_of_range("pixel block " + std::to_string(width) + "x" + std::to_string(height) + " at (" +
                                std::to_string(x) + ", " + std::to_string(y) + ") is outside a " +
                                std::to_string(m_width) + "x" + std::to_string(m_height) + " image");
    }
}

Color PixelImage::GetPixel(int x, int y) const {
    CheckBlock(x, y, 1, 1);
    return m_pixels[static_cast<size_t>(x + y * m_width)];
}

void PixelImage::SetPixel(int x, int y, Color color) {
    CheckBlock(x, y, 1, 1);
    m_pixels[static_cast<size_t>(x + y * m_width)] = color;
}

std::vector<Color> PixelImage::GetPixels(int x, int y, int width, int height) const {
    CheckBlock(x, y, width, height);
    std::vector<Color> block;
    block.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int row = y; row < y + height; ++row) {
        const auto first = m_pixels.begin() + (x + row * m_width);
        block.insert(block.end(), first, first + width);
    }
    return block;
}

void PixelImage::SetPixels(int x, int y, int width, int height, const std::vector<Color>& pixels) {
    CheckBlock(x, y, width, height);
    if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        throw std::invalid_argument("pixel block has " + std::to_string(pixels.size()) + " pixels, expected " +
                                    std::to_string(width * height));
    }
    size_t next = 0;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            m_pixels[static_cast<size_t>(column + row * m_width)] = pixels[next++];
        }
    }
}

}  // namespace engine

// Pixel reads start at the bottom-left corner, rows bottom-up.

#include "engine/res/PixelImage.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::PixelImage;

TEST(PixelImage, FileRowsAreReadBottomUp) {
    // Two rows of two pixels, top row first as in a file: red green / blue white.
    const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    const auto image = PixelImage::FromTopDownRgba8(2, 2, rgba);
    const auto block = image.GetPixels(0, 0, 2, 2);
    ASSERT_EQ(block.size(), 4u);
    EXPECT_EQ(block[0], (Color{0, 0, 1, 1}));               // bottom-left: blue
    EXPECT_EQ(block[1], (Color{1, 1, 1, 128 / 255.0f}));    // bottom-right: white, half transparent
    EXPECT_EQ(block[2], (Color{1, 0, 0, 1}));               // top-left: red
    EXPECT_EQ(image.GetPixel(1, 1), (Color{0, 1, 0, 1}));  // top-right: green
}

TEST(PixelImage, ChannelsAreKeptInEightBits) {
    PixelImage image(1, 1);
    image.SetPixel(0, 0, {0.5f, 1.5f, -1, 1.0f / 255.0f});
    EXPECT_EQ(image.GetPixel(0, 0), Color::Bytes(128, 255, 0, 1));
}

TEST(PixelImage, BlocksAreCopiedAndCheckedAgainstTheImage) {
    PixelImage image(4, 3);
    image.SetPixels(1, 1, 2, 2, {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}});
    EXPECT_EQ(image.GetPixel(2, 1), (Color{0, 1, 0, 1}));
    EXPECT_EQ(image.bytes()[((3 - 1 - 1) * 4 + 2) * 4 + 1], 255);  // stored top row first
    EXPECT_EQ(image.GetPixel(1, 2), (Color{0, 0, 1, 1}));
    EXPECT_EQ(image.GetPixel(0, 0), Color{});
    EXPECT_THROW(image.GetPixels(3, 0, 2, 1), std::out_of_range);
    EXPECT_THROW(image.GetPixel(0, -1), std::out_of_range);
    EXPECT_THROW(image.SetPixels(0, 0, 2, 2, {}), std::invalid_argument);
}

}  // namespace

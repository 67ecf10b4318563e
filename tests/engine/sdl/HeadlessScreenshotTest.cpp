// A known scene rendered headless by the software renderer and read back from its screenshot.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Fonts.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlImages.h"
#include "engine/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;

// The pixel at (x, y) of an image, counted from its top-left corner.
Color At(const PixelImage& image, int x, int y) { return image.GetPixel(x, image.height() - 1 - y); }

// The tolerance of 0.02 is about five steps of 255, enough for rounding in blends: half opacity
// gives 0.5 where Bytes(128) gives 0.502. Alpha is not compared.
void ExpectColor(Color actual, Color expected, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
}

// A sprite of 4x4 pixels whose left half is opaque.
std::shared_ptr<const Sprite> HalfSprite() {
    auto image = std::make_shared<PixelImage>(4, 4);
    for (int y = 0; y < 4; ++y) {
        // Only columns 0 and 1 are written; the other two keep the clear pixels of a new image,
        // which is what lets the sprite cut a mask in half.
        for (int x = 0; x < 2; ++x) {
            image->SetPixel(x, y, Color::White());
        }
    }
    return std::make_shared<const Sprite>(Sprite{"half", image, {0, 0, 4, 4}});
}

TEST(HeadlessScreenshot, AKnownSceneIsDrawnWhereItsLayoutSays) {
    testing_support::TemporaryFolder folder;
    const auto file = folder.path() / "shot.png";
    AppOptions options;
    options.headless = true;
    options.frames = 3;
    options.width = 960;  // half the reference size: every canvas unit is half a pixel
    options.height = 540;
    options.screenshot = file.string();
    SdlApp app(options);
    Fonts::SetLanguageFont("en", std::string(KENMORA_TEST_ASSETS) + "/fonts/ja.otf");
    Fonts::SetLanguage("en");
    // Canvas positions count from the centre with y up, while At counts from the top left with y
    // down. At half scale, (x, y) lands on pixel (480 + x/2, 270 - y/2), so the red square at
    // (-480, 0) is centred on (240, 270).
    app.engine().RegisterScene("Known", [](Scene& scene) {
        GameObject& canvas = ui::MakeCanvas(scene);
        ui::MakeStretched(canvas, "bg").AddComponent<Image>().SetColor(Color::Bytes(0, 0, 255));
        ui::MakeImage(canvas, "red", {-480, 0}, {400, 400}, Color::Bytes(255, 0, 0));
        Image& faded = ui::MakeImage(canvas, "faded", {480, 0}, {400, 400}, Color::White());
        faded.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
        Image& mask = ui::MakeImage(canvas, "mask", {0, -300}, {400, 400}, Color::White(), HalfSprite());
        mask.SetPixelArt(true);
        mask.gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
        // The overlay is as large as the whole mask, so any part of it missing on the right is the
        // mask's doing and not the layout's.
        ui::MakeImage(mask.gameObject(), "overlay", {0, 0}, {400, 400}, Color::Bytes(0, 255, 0));
        Image& turned = ui::MakeImage(canvas, "turned", {0, 300}, {200, 200}, Color::Bytes(255, 255, 0));
        turned.rect().SetRotationZ(45);
        ui::MakeText(canvas, "label", {0, 0}, {600, 120}, "Kenmora", 100, Color::White());
    });
    app.engine().LoadSceneNow("Known");
    app.Run();

    const PixelImage shot = DecodeImageFile(file);
    ASSERT_EQ(shot.width(), 960);
    ASSERT_EQ(shot.height(), 540);
    ExpectColor(At(shot, 10, 10), Color::Bytes(0, 0, 255), "background");
    ExpectColor(At(shot, 240, 270), Color::Bytes(255, 0, 0), "red square's centre");
    // The square is 200 pixels wide on the screen, so its left edge is 100 from the centre and 105
    // lies just outside.
    ExpectColor(At(shot, 240 - 105, 270), Color::Bytes(0, 0, 255), "just left of the red square");
    ExpectColor(At(shot, 720, 270), Color::Bytes(128, 128, 255), "white at half opacity over blue");
    // The mask is centred on (480, 420) and reaches 100 pixels each way, so 50 to either side is
    // the middle of each half.
    ExpectColor(At(shot, 480 - 50, 420), Color::Bytes(0, 255, 0), "overlay inside the mask's opaque half");
    ExpectColor(At(shot, 480 + 50, 420), Color::Bytes(0, 0, 255), "the mask's clear half hides the overlay");
    // The square's side is 100 pixels, so turned by 45 degrees its corner reaches 70.7 above the
    // centre at (480, 120), and 65 is inside. Unturned it would reach only 50.
    ExpectColor(At(shot, 480, 120 - 65), Color::Bytes(255, 255, 0), "the turned square reaches up to its corner");
    // Unturned, the square would cover this point, as 45 is less than 50. Turned, it covers only
    // points whose x and y distances add up to at most 70.7, and here they add up to 90.
    ExpectColor(At(shot, 480 - 45, 120 - 45), Color::Bytes(0, 0, 255), "but not at its unturned corner");
    int white = 0;
    // These 300 columns are the label's 600 units at half scale. The range touches the red square
    // and the faded one at its ends, but neither counts as white: red lacks green and blue, and
    // the faded square has only half the red.
    for (int x = 330; x < 630; ++x) {
        const Color c = At(shot, x, 270);
        white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
    }
    EXPECT_GT(white, 10) << "the label's letters are drawn";
}

// Pictures that meet (the 25 tiles of a crest, each its overlay in a mask) meet on whole pixels at
// any scale: no seam of the background shows between them, drawn plain or through their masks.
TEST(HeadlessScreenshot, PicturesThatMeetLeaveNoSeamAtAnySize) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1366, 768}, std::pair{1920, 1080}}) {
        // A folder for each size keeps a shot of an earlier size from being read in place of this
        // one.
        testing_support::TemporaryFolder folder;
        const auto file = folder.path() / "shot.png";
        AppOptions options;
        options.headless = true;
        options.frames = 2;
        options.width = width;
        options.height = height;
        options.screenshot = file.string();
        SdlApp app(options);
        auto opaque = std::make_shared<PixelImage>(4, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                opaque->SetPixel(x, y, Color::White());
            }
        }
        const auto sprite = std::make_shared<const Sprite>(Sprite{"opaque", opaque, {0, 0, 4, 4}});
        constexpr float kTile = 91.3f;  // a size that never lands on whole pixels
        app.engine().RegisterScene("Tiles", [&](Scene& scene) {
            GameObject& canvas = ui::MakeCanvas(scene);
            ui::MakeStretched(canvas, "bg").AddComponent<Image>().SetColor(Color::Black());
            for (int i = 0; i < 25; ++i) {
                // Tiles run left to right, then downwards, around the centre: tile 0 is at
                // (-182.23, 182.6) and tile 24 at (182.97, -182.6). Neighbours are exactly one
                // tile apart, so any gap comes from rounding their edges to pixels.
                const Vec2 at{(static_cast<float>(i % 5) - 2) * kTile + 0.37f, (2 - static_cast<float>(i / 5)) * kTile};
                Image& tile = ui::MakeImage(canvas, "Tile", at, {kTile, kTile}, Color::White(), sprite);
                tile.SetPixelArt(true);
                tile.gameObject().AddComponent<Mask>();
                // The overlay is a shade off the white tile beneath, yet both are far above the
                // 0.5 threshold used below, so only the black background can count as a seam.
                ui::MakeImage(tile.gameObject(), "Overlay", {0, 0}, {kTile, kTile}, Color::Bytes(250, 250, 250));
            }
        });
        app.engine().LoadSceneNow("Tiles");
        app.Run();
        const PixelImage shot = DecodeImageFile(file);
        const float scale = static_cast<float>(height) / 1080;
        // The block reaches 2.5 tiles from its centre and the scan 2.4. At 720 high that is 152
        // pixels against 146, a margin that also takes in the 0.37 shift.
        const int half = static_cast<int>(2.4f * kTile * scale);  // inside the 5x5 block, off its edges
        int seams = 0;
        for (int y = height / 2 - half; y < height / 2 + half; ++y) {
            for (int x = width / 2 - half; x < width / 2 + half; ++x) {
                seams += At(shot, x, y).r < 0.5f;
            }
        }
        EXPECT_EQ(seams, 0) << width << "x" << height;
    }
}

// A picture of one texel stretched is drawn as a fill on a software surface: it covers the pixels,
// in the colour, that a picture of more texels of that colour covers, opaque or see-through.
TEST(HeadlessScreenshot, APictureOfOneTexelCoversWhatALargerOneDoes) {
    // Builds a sprite of size by size texels, all of one colour, so that pictures of different
    // sizes can differ only in how they are drawn.
    const auto plain = [](int size) {
        auto image = std::make_shared<PixelImage>(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                image->SetPixel(x, y, Color::Bytes(250, 200, 100));
            }
        }
        const float side = static_cast<float>(size);
        return std::make_shared<const Sprite>(Sprite{"plain", image, {0, 0, side, side}});
    };
    testing_support::TemporaryFolder folder;
    const auto file = folder.path() / "shot.png";
    AppOptions options;
    options.headless = true;
    options.frames = 2;
    options.width = 1920;
    options.height = 1080;
    options.screenshot = file.string();
    SdlApp app(options);
    // One opaque tint and one see-through, a row for each, so that both ways of blending are
    // compared.
    const Color tints[] = {Color::Bytes(255, 128, 64), Color::Bytes(200, 255, 255).WithAlpha(0.5f)};
    app.engine().RegisterScene("Plain", [&](Scene& scene) {
        GameObject& canvas = ui::MakeCanvas(scene);
        ui::MakeStretched(canvas, "bg").AddComponent<Image>().SetColor(Color::Black());
        // Within a row only the texel count differs: one on the left, nine on the right. The
        // offset of 600 is a whole number of pixels, so both pictures have the same fractional
        // position and must round alike.
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < 2; ++i) {
                // 600 pixels apart on the screen (1080 high: one unit a pixel), off whole pixels.
                const Vec2 at{-300.37f + 600.0f * static_cast<float>(i), 200.0f - 400.0f * static_cast<float>(row) + 0.61f};
                ui::MakeImage(canvas, "Plain", at, {91.3f, 45.55f}, tints[row], plain(i == 0 ? 1 : 3));
            }
        }
    });
    app.engine().LoadSceneNow("Plain");
    app.Run();
    const PixelImage shot = DecodeImageFile(file);
    for (int row = 0; row < 2; ++row) {
        // In row 0 this is 300 to 380, while the picture spans about 317 to 362. The window is
        // larger than the picture on all sides, so its edges are compared as well as its inside.
        const int top = 540 - 200 + 400 * row - 40, bottom = top + 80;
        // Without this, two pictures that were both missing would match as black on black.
        EXPECT_GT(At(shot, 960 - 300, top + 40).r, 0.2f) << "row " << row << " is drawn";
        for (int y = top; y < bottom; ++y) {
            for (int x = 960 - 300 - 60; x < 960 - 300 + 60; ++x) {
                const Color one = At(shot, x, y), three = At(shot, x + 600, y);
                ExpectColor(one, three, std::to_string(x) + "," + std::to_string(y));
                // Leaves at the first differing pixel; a row has 9600 of them, and each could
                // report a failure.
                if (HasFailure()) return;
            }
        }
    }
}

}  // namespace

namespace {

// A wrapped text of several lines takes them evenly: no last line left with a word of its own.
TEST(WrappedText, ItsLinesComeOutEvenSoTheLastIsNoOrphan) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1200, 400, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        SdlRenderDevice device(renderer, true);
        TextStyle line;
        line.fontPath = std::string(KENMORA_TEST_ASSETS) + "/fonts/ja.otf";
        line.pixelSize = 40;
        const std::string text = "one two three four five six seven eight nine ten";
        const auto single = device.RenderText(line, text);
        const int oneLine = single->width();
        TextStyle wrapped = line;
        wrapped.wrapWidth = oneLine * 9 / 10;  // wrapped as it comes, the second line would hold "ten" alone
        const auto image = device.RenderText(wrapped, text);
        ASSERT_NE(image, nullptr);
        EXPECT_GT(image->height(), single->height() * 3 / 2) << "two lines";
        EXPECT_LT(image->height(), single->height() * 5 / 2);
        EXPECT_LT(image->width(), oneLine * 7 / 10) << "two lines of about half the text each";
        EXPECT_GT(image->width(), oneLine * 4 / 10);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace

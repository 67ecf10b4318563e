// The scene renderer draws a frame only when something drawn changed.

#include <gtest/gtest.h>

#include "engine/render/RenderDevice.h"
#include "engine/ui/SceneRenderer.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;

// A device that counts what it is asked to draw.
class CountingDevice final : public RenderDevice {
public:
    // Counted at BeginFrame, so a step that skips drawing leaves it alone. Both counters run on
    // for the whole test and are never reset.
    int frames = 0;
    int quads = 0;
    Vec2 size() const override { return {1920, 1080}; }
    void BeginFrame(Color) override { ++frames; }
    void EndFrame() override {}
    void DrawImage(const PixelImage&, bool, bool, const Vertex[4]) override { ++quads; }
    void DrawColor(const Vertex[4]) override { ++quads; }
    // Null is enough here because the scene holds only images.
    std::shared_ptr<TextImage> RenderText(const TextStyle&, std::string_view) override { return nullptr; }
    void DrawText(const TextImage&, const Vertex[4]) override { ++quads; }
    void PushClip(PixelRect) override {}
    void PopClip() override {}
    void SaveScreenshot(const std::filesystem::path&) override {}
};

TEST(SceneRenderer, AnUnchangedScreenIsNotDrawnAgain) {
    testing_support::EngineFixture fixture;
    CountingDevice device;
    SceneRenderer renderer(device);
    fixture.engine().SetRenderer(&renderer);
    Image& image = ui::MakeImage(fixture.canvas(), "image", {0, 0}, {100, 100}, Color::White());
    ui::MakeImage(fixture.canvas(), "other", {200, 0}, {100, 100}, Color::Black());
    fixture.Step();
    EXPECT_EQ(device.frames, 1);
    EXPECT_EQ(device.quads, 2);
    // Ten more steps with nothing touched must not begin a frame.
    fixture.Step(10);
    EXPECT_EQ(device.frames, 1);
    image.SetColor(Color::Black());
    fixture.Step();
    EXPECT_EQ(device.frames, 2);
    image.SetColor(Color::Black());  // the same value is no change
    // Writes the position the image already has, which must not count as a change either.
    image.rect().SetAnchoredPosition({0, 0});
    fixture.Step();
    EXPECT_EQ(device.frames, 2);
    image.gameObject().SetActive(false);
    fixture.Step();
    EXPECT_EQ(device.frames, 3);
    // The first two frames drew both images and the third only the one still active.
    EXPECT_EQ(device.quads, 2 + 2 + 1);
    // Forces a frame although nothing in the scene changed.
    renderer.Invalidate();
    fixture.Step();
    EXPECT_EQ(device.frames, 4);
    // The renderer and device were declared after the fixture and are destroyed before it, so the
    // engine must drop its pointer first.
    fixture.engine().SetRenderer(nullptr);
}

}  // namespace

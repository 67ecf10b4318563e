// A text shrunk to fit its rectangle, and a text drawn only in part where the whole would stand.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/SceneRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;

// Every character half as wide as the pixel size, as tall as it.
class FixedImage final : public TextImage {
public:
    FixedImage(int w, int h) : m_w(w), m_h(h) {}
    int width() const override { return m_w; }
    int height() const override { return m_h; }

private:
    int m_w, m_h;
};

// A device with such texts that keeps the sizes it rendered and the quads it drew.
class TextDevice final : public RenderDevice {
public:
    std::vector<int> renderedSizes;
    std::vector<std::array<Vertex, 4>> drawn;
    Vec2 size() const override { return {1920, 1080}; }
    // Cleared at each frame, so an empty list means the latest frame drew no text. renderedSizes
    // is never cleared and counts over the whole test.
    void BeginFrame(Color) override { drawn.clear(); }
    void EndFrame() override {}
    void DrawImage(const PixelImage&, bool, bool, const Vertex[4]) override {}
    void DrawColor(const Vertex[4]) override {}
    std::shared_ptr<TextImage> RenderText(const TextStyle& style, std::string_view text) override {
        renderedSizes.push_back(style.pixelSize);
        // Characters are counted, not bytes, so a multibyte character is no wider than a plain
        // one.
        const int characters = static_cast<int>(utf8::CharacterCount(text));
        return std::make_shared<FixedImage>(characters * style.pixelSize / 2, style.pixelSize);
    }
    void DrawText(const TextImage&, const Vertex quad[4]) override { drawn.push_back({quad[0], quad[1], quad[2], quad[3]}); }
    void PushClip(PixelRect) override {}
    void PopClip() override {}
    void SaveScreenshot(const std::filesystem::path&) override {}
};

class TextLayout : public ::testing::Test {
protected:
    TextLayout() : renderer(device) { fixture.engine().SetRenderer(&renderer); }
    // The renderer and device are destroyed before the fixture, being declared after it, so the
    // engine must let go of the renderer here.
    ~TextLayout() override { fixture.engine().SetRenderer(nullptr); }
    // Corner 0 is the left and corner 1 the right end of the top or bottom edge. At least one text
    // must have been drawn in the latest frame, since back() on an empty list is undefined.
    float DrawnWidth() const { return device.drawn.back()[1].position.x - device.drawn.back()[0].position.x; }

    testing_support::EngineFixture fixture;
    TextDevice device;
    SceneRenderer renderer;
};

TEST_F(TextLayout, ALineWiderThanItsRectangleIsDrawnAtTheSizeThatFits) {
    // Twenty characters at 40 pixels take 400; the rectangle has 300.
    Text& text = ui::MakeText(fixture.canvas(), "name", {0, 0}, {300, 60}, std::string(20, 'a'), 40, Color::Black(),
                              Text::Align::Center);
    fixture.Step();
    EXPECT_NEAR(DrawnWidth(), 400, 1) << "not shrunk unless asked";
    text.SetShrinkToFit(true);
    fixture.Step();
    // Twenty characters at 30 pixels take 20 * 30 / 2 = 300, exactly the width allowed; 31 would
    // take 310.
    EXPECT_EQ(device.renderedSizes.back(), 30);
    EXPECT_LE(DrawnWidth(), 300);
    const auto renders = device.renderedSizes.size();
    text.SetColor(Color::White());
    fixture.Step();
    EXPECT_EQ(device.renderedSizes.size(), renders) << "the fitted text is kept, not rendered each frame";
    // Five characters at 40 pixels take 100 of the 300, so the size must return to the one asked
    // for and not stay at 30.
    text.SetText("short");
    fixture.Step();
    EXPECT_EQ(device.renderedSizes.back(), 40) << "a text that fits keeps its size";
}

TEST_F(TextLayout, ARevealedTextDrawsItsFirstCharactersWhereTheWholeTextPutsThem) {
    Text& text = ui::MakeText(fixture.canvas(), "name", {0, 0}, {600, 60}, "Plum Bowl", 40, Color::Black(), Text::Align::Center);
    fixture.Step();
    const float left = device.drawn.back()[0].position.x;
    // Nine characters, the space included, at 20 pixels each.
    EXPECT_NEAR(DrawnWidth(), 180, 1);
    text.SetRevealed(4);
    fixture.Step();
    ASSERT_FALSE(device.drawn.empty());
    // Centring the four shown characters by themselves would move the left edge by (180 - 80) / 2
    // = 50 pixels, and the name would slide as it is revealed.
    EXPECT_NEAR(device.drawn.back()[0].position.x, left, 0.5f) << "it starts where the whole name starts";
    EXPECT_NEAR(DrawnWidth(), 80, 1);
    // The quad is cut in its texture coordinates as well as its width: it shows the left 80 of the
    // image's 180 pixels, so the letters are neither squeezed nor rendered anew as a shorter text.
    EXPECT_NEAR(device.drawn.back()[1].uv.x, 80.0f / 180.0f, 1e-4);
    text.SetRevealed(0);
    fixture.Step();
    EXPECT_TRUE(device.drawn.empty());
    // Zero shows nothing, while -1 lifts the limit and shows the whole text again.
    text.SetRevealed(-1);
    fixture.Step();
    EXPECT_NEAR(DrawnWidth(), 180, 1);
}

}  // namespace

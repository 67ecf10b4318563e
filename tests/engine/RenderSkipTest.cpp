// The scene renderer draws a frame only when something drawn changed, and walks only the objects
// under a change: the rest of the frame repeats the last one's draws.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/render/Fonts.h"
#include "engine/render/PartialRedrawDevice.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SceneRenderer.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;

// A device that counts what it is asked to draw.
class CountingDevice final : public RenderDevice {
public:
    // Both counters run on for the whole test and are not reset, so the expectations below are
    // totals since the device was made.
    int frames = 0;
    int quads = 0;
    Vec2 size() const override { return {1920, 1080}; }
    void BeginFrame(Color) override { ++frames; }
    void EndFrame() override {}
    void DrawImage(const PixelImage&, bool, bool, const Vertex[4]) override { ++quads; }
    void DrawColor(const Vertex[4]) override { ++quads; }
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
    fixture.Step(10);
    EXPECT_EQ(device.frames, 1);
    // One image changes, yet the new frame holds the draws of both, taking quads from 2 to 4.
    image.SetColor(Color::Black());
    fixture.Step();
    EXPECT_EQ(device.frames, 2);
    image.SetColor(Color::Black());  // the same value is no change
    image.rect().SetAnchoredPosition({0, 0});
    fixture.Step();
    EXPECT_EQ(device.frames, 2);
    image.gameObject().SetActive(false);
    fixture.Step();
    EXPECT_EQ(device.frames, 3);
    // Two draws in the first frame, two after the colour change, and one in the frame where
    // "image" is inactive and only "other" is left: 5 in all.
    EXPECT_EQ(device.quads, 2 + 2 + 1);
    // Nothing in the scene has changed here, so the fourth frame comes from this call alone.
    renderer.Invalidate();
    fixture.Step();
    EXPECT_EQ(device.frames, 4);
    // The renderer is declared after the fixture and so is destroyed before it; the engine must
    // let go of the pointer first, or it would be left holding a dead one.
    fixture.engine().SetRenderer(nullptr);
}

// A device that keeps its frames, as a software window does, drawing nothing.
class KeepingDevice final : public RenderDevice {
public:
    Vec2 size() const override { return {640, 360}; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void DrawImage(const PixelImage&, bool, bool, const Vertex[4]) override {}
    void DrawColor(const Vertex[4]) override {}
    std::shared_ptr<TextImage> RenderText(const TextStyle&, std::string_view) override { return nullptr; }
    void DrawText(const TextImage&, const Vertex[4]) override {}
    void PushClip(PixelRect) override {}
    void PopClip() override {}
    void SaveScreenshot(const std::filesystem::path&) override {}
    // Unlike CountingDevice, this one declares that its last picture stays, the condition for
    // redrawing only part of a frame.
    bool keepsLastFrame() const override { return true; }
};

// A square of its colour that notes each time it is drawn.
class Square final : public Graphic {
public:
    // Not owned, and Draw uses it without a null check, so it must be set before the first frame.
    std::set<std::string>* drawn = nullptr;
    void Draw(DrawContext& context) override {
        // Noting the name here is what tells a walk from a repeat: a draw repeated from the last
        // frame does not call this method.
        drawn->insert(gameObject().name());
        Vec2 corners[4];
        QuadCorners(context.toScreen, gameObject().rect().rect(), corners);
        Vertex quad[4];
        for (int i = 0; i < 4; ++i) {
            // This DrawColor is inherited from Graphic and gives the square's colour for the
            // context; the one called on the device below does the drawing.
            quad[i] = {corners[i], DrawColor(context), {0, 0}};
        }
        context.device.DrawColor(quad);
    }
};

// Two squares in a row, one more elsewhere; after each change, the squares walked, and the frame's
// draws, repeated or walked, are those of a walk of every object.
TEST(SceneRenderer, AFrameWalksOnlyWhatIsUnderAChangeAndRepeatsTheRest) {
    struct Case {
        const char* change;
        // Names of the squares whose Draw must run in the step after the change; an empty set
        // means that none does.
        std::set<std::string> walked;
    };
    // The cases run in this order on one scene and are not undone, so each starts from what the
    // earlier ones left: c, for example, is still hidden when its parent's case begins.
    const std::vector<Case> cases = {
        {"a's colour", {"a"}},
        {"the row moved", {"a", "b"}},
        {"the row's group faded", {"a", "b"}},
        {"b before a", {"a", "b"}},
        {"c hidden", {}},
        {"c moved by its own parent", {"c"}},
        {"the language", {"a", "b", "c"}},
        {"nothing", {}},
    };
    // The first pass compares the squares walked with the table; the second turns the renderer's
    // own check on and asks only whether the repeated draws differed.
    for (const bool check : {false, true}) {
        testing_support::EngineFixture fixture;
        KeepingDevice target;
        // Draws go from the renderer to this device and on to target. Each is declared after the
        // one it refers to, so it is destroyed first.
        PartialRedrawDevice device(target);
        SceneRenderer renderer(device);
        renderer.SetCheckRepeats(check);
        fixture.engine().SetRenderer(&renderer);
        std::set<std::string> walked;
        std::map<std::string, Square*> squares;
        GameObject& row = ui::MakeObject(fixture.canvas(), "row", {0, 0}, {300, 100});
        CanvasGroup& group = row.AddComponent<CanvasGroup>();
        GameObject& other = ui::MakeObject(fixture.canvas(), "other", {0, 200}, {100, 100});
        for (const auto& [name, parent, x] : {std::tuple{"a", &row, 0.0f}, {"b", &row, 150.0f}, {"c", &other, 0.0f}}) {
            GameObject& object = ui::MakeObject(*parent, name, {x, 0}, {100, 100});
            squares[name] = &object.AddComponent<Square>();
            squares[name]->drawn = &walked;
        }
        // The first frame has nothing to repeat; drawing it before the cases keeps its walk out of
        // their results.
        fixture.Step();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.change) + (check ? ", checked" : ""));
            const std::string change = c.change;
            if (change == "a's colour") {
                squares["a"]->SetColor(Color::Black());
            } else if (change == "the row moved") {
                row.rect().SetAnchoredPosition({10, 0});
            } else if (change == "the row's group faded") {
                group.SetAlpha(0.5f);
            } else if (change == "b before a") {
                // Only b is told to move, but the order within the row changes, so a is walked as
                // well.
                squares["b"]->gameObject().SetSiblingIndex(0);
            } else if (change == "c hidden") {
                squares["c"]->gameObject().SetActive(false);
            } else if (change == "c moved by its own parent") {
                // Showing c again is a change of its own. This extra step uses it up, and the
                // clear below drops its walk, so only the parent's move is measured.
                squares["c"]->gameObject().SetActive(true);
                fixture.Step();
                other.rect().SetAnchoredPosition({20, 200});
            } else if (change == "the language") {
                // The language is static state that outlives the fixture, so it is switched to the
                // other value rather than set to a fixed one: that is a change in both passes.
                Fonts::SetLanguage(Fonts::language() == "en" ? "ja" : "en");
            }
            // Cleared after the change and just before the step, so the set holds only what this
            // frame walked.
            walked.clear();
            fixture.Step();
            if (check) {
                EXPECT_FALSE(renderer.repeatsDifferedLastFrame());
            } else {
                EXPECT_EQ(walked, c.walked);
            }
        }
        fixture.engine().SetRenderer(nullptr);
    }
}

}  // namespace

// Layout rectangles, the canvas fitted to the screen, and screen, canvas and world positions.

#include <gtest/gtest.h>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;

// Checks how rectangles resolve on a live canvas: the tests set anchors, pivot, scale or screen
// size, then compare the resulting sizes and points with hand-worked numbers. ExpectNear allows
// each axis an error of a thousandth and adds the case's name to the failure text. Objects hang
// under the fixture's canvas, several of them under a shared 400 by 200 parent at (100, 50), so
// expected canvas positions include that offset. Canvas y grows upward while screen y grows
// downward.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

class LayoutTest : public ::testing::Test {
protected:
    testing_support::EngineFixture fixture;
    // Must stay below the fixture: members initialise in declaration order, and this one needs the
    // fixture's canvas.
    GameObject& parent = ui::MakeObject(fixture.canvas(), "parent", {100, 50}, {400, 200});
};

// Two edges that meet on a half pixel, computed along different sums, land on the same pixel edge
// (a crest map's tiles at 2532x1170 opened a seam when the bottom of one rounded down and the top of
// the next rounded up).
TEST(PixelEdge, EdgesEitherSideOfAHalfByFloatErrorRoundAlike) {
    // 292.49998 lies just under the half yet goes up, and -1.50001 gives -1 where plain nearest
    // rounding would give -2, so values a hair below a half count as the half.
    const std::pair<float, float> cases[] = {{292.49998f, 293}, {292.50002f, 293}, {292.5f, 293}, {97.49999f, 98},
                                             {10.4f, 10},       {10.6f, 11},       {-0.5f, 0},     {-1.50001f, -1}};
    for (const auto& [at, edge] : cases) EXPECT_EQ(PixelEdge(at), edge) << at;
}

TEST_F(LayoutTest, AnchorsPivotAndSizeResolveAgainstTheParent) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec2 size, pivotInParent;  // pivotInParent: from the parent's pivot (its centre)
    };
    // Size is the anchor span times the parent's size plus sizeDelta: stretched, 400 - 20 = 380
    // and 200 - 40 = 160. The pivot sits at the anchor point plus the position: the top-left
    // corner is (-200, 100) from the parent's centre, and adding (5, -5) gives (-195, 95).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {50, 30}, {10, 20}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30}, {50, 30}, {-195, 95}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {380, 160}, {0, 0}},
        {"right edge band", {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {60, 0}, {60, 200}, {200, 0}},
        {"bottom half", {0, 0}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0}, {400, 100}, {0, -100}},
    };
    for (const auto& c : cases) {
        GameObject& child = parent.AddChild(c.what);
        child.rect().SetAnchors(c.anchorMin, c.anchorMax);
        child.rect().SetPivot(c.pivot);
        child.rect().SetAnchoredPosition(c.position);
        child.rect().SetSizeDelta(c.sizeDelta);
        ExpectNear(child.rect().size(), c.size, c.what);
        ExpectNear(child.rect().localPosition(), c.pivotInParent, c.what);
    }
}

TEST_F(LayoutTest, PlaceTopLeftPutsTheCornerAtTheOffset) {
    GameObject& tile = parent.AddChild("tile");
    // Three tiles to the right and two down; the y offset is negative because y grows upward.
    tile.rect().PlaceTopLeft({28.9f * 3, -28.9f * 2}, {28.9f, 28.9f});
    const Affine2 toCanvas = tile.rect().CanvasMatrix();
    // This rectangle is in the tile's own space, so its top-left corner (x, yMax) has to pass
    // through the matrix before it can be compared on the canvas.
    const RectF r = tile.rect().rect();
    // parent's top-left corner on the canvas is (100 - 200, 50 + 100)
    ExpectNear(toCanvas.Apply({r.x, r.yMax()}), {-100 + 86.7f, 150 - 57.8f}, "top-left corner");
}

TEST_F(LayoutTest, ScaleAndRotationTurnAboutThePivot) {
    GameObject& child = ui::MakeObject(parent, "child", {0, 0}, {100, 50});
    child.rect().SetLocalScale({2, 2});
    child.rect().SetRotationZ(90);
    const Affine2 m = child.rect().CanvasMatrix();
    ExpectNear(m.Apply({0, 0}), {100, 50}, "pivot stays");
    // Local (50, 0) doubles to (100, 0), turns a quarter counter-clockwise to (0, 100), and lands
    // at (100, 150) once the pivot's (100, 50) is added.
    ExpectNear(m.Apply({50, 0}), {100, 150}, "the right edge turns up and doubles");
}

TEST_F(LayoutTest, TheCanvasFitsTheScreenWithBarsOrExpands) {
    Canvas& canvas = *fixture.canvas().GetComponent<Canvas>();
    struct Case {
        Vec2 screen;
        CanvasScaler::Mode mode;
        Vec2 canvasSize;
        RectF screenRect;
    };
    // Fit takes the smaller of the two screen ratios and centres the rest: at 1024x768 the width
    // gives 1024 / 1920, so the height is 576 and each bar is (768 - 576) / 2 = 96. Expand keeps
    // no bars and widens the canvas to 2400 instead.
    const Case cases[] = {
        {{1920, 1080}, CanvasScaler::Mode::Fit, {1920, 1080}, {0, 0, 1920, 1080}},
        {{1280, 720}, CanvasScaler::Mode::Fit, {1920, 1080}, {0, 0, 1280, 720}},
        {{2400, 1080}, CanvasScaler::Mode::Fit, {1920, 1080}, {240, 0, 1920, 1080}},
        {{1024, 768}, CanvasScaler::Mode::Fit, {1920, 1080}, {0, 96, 1024, 576}},
        {{2400, 1080}, CanvasScaler::Mode::Expand, {2400, 1080}, {0, 0, 2400, 1080}},
    };
    for (const auto& c : cases) {
        fixture.canvas().GetComponent<CanvasScaler>()->SetMode(c.mode);
        canvas.Fit(c.screen);
        ExpectNear(fixture.canvas().rect().size(), c.canvasSize, "canvas size");
        EXPECT_NEAR(canvas.screenRect().x, c.screenRect.x, 1e-3);
        EXPECT_NEAR(canvas.screenRect().y, c.screenRect.y, 1e-3);
        EXPECT_NEAR(canvas.screenRect().width, c.screenRect.width, 1e-3);
    }
}

TEST_F(LayoutTest, ScreenCanvasAndWorldPositionsConvert) {
    Canvas& canvas = *fixture.canvas().GetComponent<Canvas>();
    canvas.Fit({1280, 720});  // two thirds of the reference
    ExpectNear(canvas.ScreenToCanvas({640, 360}), {0, 0}, "centre");
    // The screen centre (640, 360) is the canvas origin, so this corner is (-640 * 1.5, 360 *
    // 1.5), with y flipped.
    ExpectNear(canvas.ScreenToCanvas({0, 0}), {-960, 540}, "top-left");
    // The corner is (960, -540) on the canvas; one world unit is 100 canvas units.
    ExpectNear(canvas.ScreenToWorld({1280, 720}), {9.6f, -5.4f}, "bottom-right in world units");
    struct Marker : Component {};
    ExpectNear(WorldPosition(parent.AddComponent<Marker>()), {1, 0.5f}, "an object's world position");
}

}  // namespace

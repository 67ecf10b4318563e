// The mouse shows what it is over: the cell under it framed, a button under it lit by the outline the
// keys' focus draws; a finger shows nothing of the kind.

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "puzzle/PuzzleFixture.h"

namespace {

using Kind = engine::PointerEvent::Kind;

class HoverTest : public ::testing::Test, public PuzzleFixture {
public:
    // Opens the puzzle before each test body, so the hidden frame and outline already exist when
    // they are looked up.
    HoverTest() : PuzzleFixture({std::vector<std::string>(20, std::string(4, '#'))}) { Open(0); }
    static engine::GameObject& Named(const char* name) { return *engine::Engine::Current().Find(name); }
    // Where an object's middle lies on the screen.
    static engine::Vec2 Middle(const engine::GameObject& object) {
        // The middle comes from the local rect and not from the object's origin, so it is right
        // whatever the pivot. CanvasMatrix takes it to the canvas and toScreen from there to the
        // screen.
        const engine::RectF r = object.rect().rect();
        return object.GetComponentInParent<engine::Canvas>()->toScreen().Apply(
            object.rect().CanvasMatrix().Apply({r.x + r.width / 2, r.y + r.height / 2}));
    }
    // The event is only queued, so a frame must run before the hover can show. Id -1 is the mouse;
    // 0 and up are fingers.
    void MoveMouse(engine::Vec2 at, int id = -1) {
        Pointer(Kind::Move, at, id);
        Step();
    }
};

TEST_F(HoverTest, TheCellUnderTheMouseIsFramed) {
    engine::GameObject& frame = Named("HoverCell");
    EXPECT_FALSE(frame.activeSelf());
    // One cell inside the grid and the bottom left corner, as y counts down from the top row. The
    // second move comes straight from the first cell, so the frame must follow the mouse and not
    // just appear.
    for (const CellPosition cell : {CellPosition{7, 4}, CellPosition{0, 19}}) {
        MoveMouse(Cell(static_cast<float>(cell.x), static_cast<float>(cell.y)));
        ASSERT_TRUE(frame.activeSelf());
        const engine::Vec2 middle = Middle(frame), expected = Middle(tiles().tile(cell.x, cell.y).gameObject());
        EXPECT_NEAR(middle.x, expected.x, 0.5f);
        EXPECT_NEAR(middle.y, expected.y, 0.5f);
    }
    MoveMouse({5, 5});
    EXPECT_FALSE(frame.activeSelf()) << "off the grid";
    // The move off the grid has hidden the frame, so a finger that did hover would bring it back
    // here.
    MoveMouse(Cell(3, 3), 0);
    EXPECT_FALSE(frame.activeSelf()) << "a finger does not hover";
}

TEST_F(HoverTest, AButtonUnderTheMouseIsLitAsTheFocusLightsIt) {
    engine::GameObject& outline = Named("HoverOutline");
    EXPECT_FALSE(outline.activeSelf());
    engine::GameObject& hint = Named("HintButton");
    MoveMouse(Middle(hint));
    ASSERT_TRUE(outline.activeSelf());
    const engine::Vec2 at = Middle(outline), expected = Middle(hint);
    EXPECT_NEAR(at.x, expected.x, 0.5f);
    EXPECT_NEAR(at.y, expected.y, 0.5f);
    // With the middles equal, a greater width means the outline reaches past the button on both
    // sides.
    EXPECT_GT(outline.rect().sizeDelta().x, hint.rect().sizeDelta().x) << "round it, not on it";
    MoveMouse(Middle(Named("BackButton")));
    EXPECT_FALSE(outline.activeSelf()) << "the back key takes no input with nothing to take back";
    MoveMouse({960, 1075});
    EXPECT_FALSE(outline.activeSelf());
}

}  // namespace

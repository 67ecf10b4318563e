// One press is one action, however it is made: a drag by touch or mouse and a line painted with the
// keys each come back in one press of the back key and go again in one press of redo, with the
// automatic crosses they caused; a click stays a click after a pause or a slow hold, and only a
// finger's hold crosses.

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "puzzle/GridTouch.h"
#include "puzzle/PuzzleFixture.h"

namespace {

using Kind = engine::PointerEvent::Kind;

// Row 3 is filled from column 2 to 6 (its only run), so a five-cell stroke there finishes it; the
// rest of the grid holds single cells, so no other stroke finishes a line.
std::vector<std::string> Picture() {
    std::vector<std::string> rows;
    for (int y = 0; y < 20; ++y) {
        std::string row;
        for (int x = 0; x < 20; ++x) {
            row += y == 3 ? (x >= 2 && x <= 6 ? '#' : '.') : ((x + y) % 2 == 0 && y != 2 && y != 4 ? '#' : '.');
        }
        rows.push_back(row);
    }
    return rows;
}

class Strokes : public ::testing::Test, public PuzzleFixture {
public:
    Strokes() : PuzzleFixture({Picture()}) {}

    // Drags pointer id from cell (from, y) to (to, y), one cell a frame.
    void Drag(int id, int from, int to, int y) {
        Pointer(Kind::Down, Cell(static_cast<float>(from), static_cast<float>(y)), id);
        Step();
        for (int x = from + 1; x <= to; ++x) {
            Pointer(Kind::Move, Cell(static_cast<float>(x), static_cast<float>(y)), id);
            Step();
        }
        Pointer(Kind::Up, Cell(static_cast<float>(to), static_cast<float>(y)), id);
        Step();
    }
    // Holds Z and walks the cursor right from (from, y) to (to, y).
    void KeyPaint(int from, int to, int y) {
        MoveTo(from, y);
        Key("Z", true);
        Step();
        for (int x = from; x < to; ++x) {
            Tap("Right");
        }
        Key("Z", false);
        Step();
    }
    // Holds the action key's upper half with one finger and taps the cross key's right with another.
    void FingerPaint(int from, int to, int y) {
        MoveTo(from, y);
        Pointer(Kind::Down, KeyPoint("EnterKey", {0, 1.2f}), 1);
        Step();
        for (int x = from; x < to; ++x) {
            Pointer(Kind::Down, KeyPoint("CrossKey", {1.5f, 0}), 2);
            Step();
            Pointer(Kind::Up, KeyPoint("CrossKey", {1.5f, 0}), 2);
            Step();
        }
        Pointer(Kind::Up, KeyPoint("EnterKey", {0, 1.2f}), 1);
        Step();
    }
    std::string Row(int y) { return Shown()[static_cast<std::size_t>(y)]; }
    char At(int x, int y) { return Row(y)[static_cast<std::size_t>(x)]; }
};

TEST_F(Strokes, AFiveCellStrokeOfEveryKindIsTakenBackAndDoneAgainInOnePress) {
    struct Case {
        const char* what;
        int y;
        std::function<void(Strokes&)> stroke;
        std::string painted;
    };
    const Case cases[] = {
        {"a finger's drag", 7, [](Strokes& t) { t.Drag(0, 2, 6, 7); }, "..#####............."},
        {"the mouse's drag", 9, [](Strokes& t) { t.Drag(-1, 2, 6, 9); }, "..#####............."},
        {"a line painted with the keyboard", 11, [](Strokes& t) { t.KeyPaint(2, 6, 11); }, "..#####............."},
        {"a line painted with fingers on the on-screen keys", 13, [](Strokes& t) { t.FingerPaint(2, 6, 13); },
         "..#####............."},
        {"a stroke that finishes its row, which is crossed", 3, [](Strokes& t) { t.Drag(0, 2, 6, 3); },
         "xx#####xxxxxxxxxxxxx"},
    };
    Open(0);
    for (const Case& c : cases) {
        const std::string before = Row(c.y);
        c.stroke(*this);
        ASSERT_EQ(Row(c.y), c.painted) << c.what;
        Tap("Backspace");
        EXPECT_EQ(Row(c.y), before) << c.what << ": one press takes it back";
        Tap("R");
        EXPECT_EQ(Row(c.y), c.painted) << c.what << ": one press does it again";
    }
}

// The frame after a pause carries the whole pause; a press arriving in it has not been held.
TEST_F(Strokes, AClickOrATapAfterAPauseFills) {
    Open(0);
    for (const int id : {-1, 0}) {
        Step(5);
        ASSERT_FALSE(engine().NeedsNextFrame()) << "the game rests";
        const int x = id == -1 ? 5 : 7;
        Pointer(Kind::Down, Cell(static_cast<float>(x), 10), id);
        engine().Step(1.5f);  // the loop slept 1.5 s before this frame
        Step();
        Pointer(Kind::Up, Cell(static_cast<float>(x), 10), id);
        Step();
        EXPECT_EQ(At(x, 10), '#') << "pointer " << id;
    }
}

TEST_F(Strokes, HoldingStillCrossesForAFingerOnlyAndControlClickCrosses) {
    Open(0);
    const struct {
        int id;
        bool control;
        int x;
        char expected;
    } cases[] = {{-1, false, 5, '#'}, {0, false, 7, 'x'}, {-1, true, 9, 'x'}};
    for (const auto& c : cases) {
        Pointer(Kind::Down, Cell(static_cast<float>(c.x), 12), c.id, false, c.control);
        Step(30);  // half a second
        Pointer(Kind::Up, Cell(static_cast<float>(c.x), 12), c.id, false, c.control);
        Step();
        EXPECT_EQ(At(c.x, 12), c.expected) << "pointer " << c.id << (c.control ? " with Control" : "");
    }
}

}  // namespace

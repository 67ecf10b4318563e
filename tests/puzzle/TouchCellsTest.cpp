// Touching the grid's cells: a tap fills and moves the cursor, a long press or a right click
// crosses, a drag paints along its row or column and stops at the line's end, the loupe shows while
// a finger is down, and the setting turns it all off.

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "puzzle/GridTouch.h"
#include "puzzle/Loupe.h"
#include "puzzle/PuzzleFixture.h"
#include "records/SettingData.h"

namespace {

using Kind = engine::PointerEvent::Kind;

// Rows of single filled cells, so no run of fills a test makes finishes a line.
std::vector<std::string> Picture() {
    std::vector<std::string> rows;
    for (int y = 0; y < 20; ++y) {
        std::string row;
        for (int x = 0; x < 20; ++x) row += (x + y) % 2 == 0 ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

class TouchCells : public ::testing::Test, public PuzzleFixture {
public:
    TouchCells() : PuzzleFixture({Picture()}) {}

    void TapCell(int x, int y, int id = 0) {
        Pointer(Kind::Down, Cell(x, y), id);
        Step();
        Pointer(Kind::Up, Cell(x, y), id);
        Step();
    }
    char At(int x, int y) { return Shown()[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
    Loupe& loupe() { return *engine::Engine::Current().Find("Loupe")->GetComponent<Loupe>(); }
};

TEST_F(TouchCells, ATapFillsTheCellAndMovesTheCursorASecondTapEmptiesIt) {
    Open(0);
    ASSERT_EQ(At(5, 3), '.');
    TapCell(5, 3);
    EXPECT_EQ(At(5, 3), '#');
    EXPECT_EQ(cursor()._pos, (CellPosition{5, 3}));
    TapCell(5, 3, -1);  // the mouse's click does the same
    EXPECT_EQ(At(5, 3), '.');
    TapCell(19, 19);
    EXPECT_EQ(At(19, 19), '#') << "the far corner";
    Tap("Backspace");
    Step();
    EXPECT_EQ(At(19, 19), '.') << "a tap is one undo step";
    EXPECT_EQ(At(5, 3), '.');
}

TEST_F(TouchCells, ALongPressOrARightClickCrosses) {
    Open(0);
    Pointer(Kind::Down, Cell(4, 6));
    Step(static_cast<int>(GridTouch::kLongPressSeconds * 60) - 4);
    EXPECT_EQ(At(4, 6), '.') << "not yet";
    Step(6);
    EXPECT_EQ(At(4, 6), 'x');
    Pointer(Kind::Up, Cell(4, 6));
    Step();
    EXPECT_EQ(At(4, 6), 'x') << "letting go after the long press changes nothing more";
    Pointer(Kind::Down, Cell(8, 2), -2, true);
    Step();
    EXPECT_EQ(At(8, 2), 'x') << "a right click crosses at once";
    Pointer(Kind::Up, Cell(8, 2), -2, true);
    Step();
    EXPECT_EQ(At(8, 2), 'x');
    EXPECT_EQ(cursor()._pos, (CellPosition{8, 2}));
}

TEST_F(TouchCells, ADragPaintsAlongItsRowAndStopsAtTheLinesEnd) {
    Open(0);
    // A cross already in the way is kept: painting changes only cells as the first one was.
    Pointer(Kind::Down, Cell(16, 7), -2, true);
    Pointer(Kind::Up, Cell(16, 7), -2, true);
    Step(2);
    Pointer(Kind::Down, Cell(13, 7));
    Step();
    Pointer(Kind::Move, Cell(14, 7.3f));
    Step();
    Pointer(Kind::Move, Cell(17, 7.6f));  // drifts down, but stays in its row; a jump fills the cells between
    Step();
    Pointer(Kind::Move, Cell(24, 9));  // far beyond the grid's edge
    Step();
    Pointer(Kind::Up, Cell(24, 9));
    Step();
    EXPECT_EQ(Shown()[7].substr(12), ".###x###");
    EXPECT_EQ(Shown()[8].substr(12), "........") << "nothing below";
    EXPECT_EQ(cursor()._pos, (CellPosition{19, 7})) << "the cursor followed to the line's end";
    Tap("Backspace");
    Step();
    EXPECT_EQ(Shown()[7].substr(12), "....x...") << "the drag is one step: one press takes it back";
    Tap("R");
    Step();
    EXPECT_EQ(Shown()[7].substr(12), ".###x###") << "and one press does it again";
    // Down a column with the right button: crosses, over the empty cells only.
    Pointer(Kind::Down, Cell(2, 10), -2, true);
    Step();
    Pointer(Kind::Move, Cell(2.2f, 12), -2, true);
    Step();
    Pointer(Kind::Up, Cell(2.2f, 12), -2, true);
    Step();
    EXPECT_EQ(At(2, 10), 'x');
    EXPECT_EQ(At(2, 11), 'x');
    EXPECT_EQ(At(2, 12), 'x');
    EXPECT_EQ(At(3, 11), '.');
}

TEST_F(TouchCells, TheLoupeShowsWhileAFingerIsDownButNotForTheMouse) {
    Open(0);
    Pointer(Kind::Down, Cell(10, 10));
    Step();
    EXPECT_TRUE(loupe().shown());
    Pointer(Kind::Move, Cell(11, 10));
    Step();
    EXPECT_TRUE(loupe().shown());
    Pointer(Kind::Up, Cell(11, 10));
    Step();
    EXPECT_FALSE(loupe().shown());
    Pointer(Kind::Down, Cell(10, 12), -1);
    Step();
    EXPECT_FALSE(loupe().shown()) << "a mouse does not hide the cell";
    Pointer(Kind::Up, Cell(10, 12), -1);
    Step();
}

// The loupe draws each cell as the grid draws its tile: a cross over the paper of an empty cell, a
// fill in ink.
TEST_F(TouchCells, TheLoupeDrawsCellsAsTheGridDoes) {
    Open(0);
    Pointer(Kind::Down, Cell(9, 10), -2, true);  // crossed, then filled beside it
    Pointer(Kind::Up, Cell(9, 10), -2, true);
    Step(2);
    TapCell(11, 10);
    Pointer(Kind::Down, Cell(10, 10));
    Step();
    ASSERT_TRUE(loupe().shown());
    const int middle = Loupe::kSpan * (Loupe::kSpan / 2) + Loupe::kSpan / 2;
    const TileController& crossTile = tiles().tile(9, 10);
    EXPECT_EQ(loupe().ground(middle - 1).sprite(), tiles().tile(10, 10).nothingSprite) << "the paper under the cross";
    EXPECT_TRUE(loupe().cross(middle - 1).gameObject().activeSelf());
    EXPECT_EQ(loupe().cross(middle - 1).sprite(), crossTile.crossSprite);
    EXPECT_EQ(loupe().ground(middle + 1).sprite(), tiles().tile(11, 10).boxSprite);
    EXPECT_FALSE(loupe().cross(middle + 1).gameObject().activeSelf());
    EXPECT_FALSE(loupe().cross(middle).gameObject().activeSelf()) << "the finger's own cell is empty";
    Pointer(Kind::Up, Cell(10, 10));
    Step();
}

TEST_F(TouchCells, WithTheSettingOffTheGridIgnoresPointers) {
    SettingData settings = *SettingData::LoadSettingData();
    settings.touchCells = false;
    SettingData::SaveSettingData(settings);
    Open(0);
    TapCell(5, 3);
    Pointer(Kind::Down, Cell(6, 3), -2, true);
    Pointer(Kind::Up, Cell(6, 3), -2, true);
    Step(2);
    EXPECT_EQ(At(5, 3), '.');
    EXPECT_EQ(At(6, 3), '.');
    EXPECT_EQ(cursor()._pos, (CellPosition{CO::GRID_START_X, CO::GRID_START_Y}));
}

}  // namespace

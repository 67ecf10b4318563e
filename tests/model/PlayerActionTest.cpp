// Player actions as values: what each operation of the game reports it changed, strokes that are
// one step for the back key and for redo, and records that marked every cell of a stroke.

#include <gtest/gtest.h>

#include "model/Picmi.h"
#include "support/ModelSupport.h"

namespace {

using State = Board::State;
using Source = PlayerAction::Source;
using testing_support::Map;
using testing_support::Rows;
using Cells = std::vector<CellPosition>;
using Lines = std::vector<int>;

// Row 1 is empty, so a fresh grid has it crossed.
const std::vector<std::string> kSmall = {
    "#..",
    "...",
    "###",
};

PlayerAction Fill(int x, int y) { return PlayerAction::Cell({x, y}, State::Box, Source::Key); }
PlayerAction Cross(int x, int y) { return PlayerAction::Cell({x, y}, State::Cross, Source::Key); }

std::vector<Source> SourcesOf(const BoardChanges& changes) {
    std::vector<Source> sources;
    for (const PlayerAction& action : changes.actions) {
        sources.push_back(action.source);
    }
    return sources;
}

// What each kind of operation reports: the cells that changed (its own and the rules'), the lines
// whose numbers changed, the actions applied and the clear.
TEST(BoardChangesTest, EachOperationReportsTheCellsAndLinesItChanged) {
    struct Case {
        const char* what;
        bool autoFill;
        std::vector<PlayerAction> before;
        // The operation: an action, or (none) a press of the back key.
        std::optional<PlayerAction> action;
        Cells cells;
        Lines rows, columns;
        std::vector<Source> sources;
        bool cleared;
    };
    const Case cases[] = {
        {"a fill that satisfies its row, which is crossed", true, {}, Fill(0, 0),
         Cells{{0, 0}, {1, 0}, {2, 0}}, Lines{0}, Lines{0}, {Source::Key, Source::AutoCross}, false},
        {"the same fill without automatic crosses", false, {}, Fill(0, 0),
         Cells{{0, 0}}, Lines{0}, Lines{0}, {Source::Key}, false},
        {"a cross that satisfies nothing", true, {}, Cross(2, 2), Cells{{2, 2}}, Lines{}, Lines{}, {Source::Key}, false},
        {"clearing a filled cell", false, {Fill(0, 0)}, PlayerAction::Cell({0, 0}, State::Nothing, Source::Pointer),
         Cells{{0, 0}}, Lines{0}, Lines{0}, {Source::Pointer}, false},
        {"the winning fill crosses what is left", false, {Fill(0, 0), Fill(0, 2), Fill(1, 2)}, Fill(2, 2),
         Cells{{1, 0}, {2, 0}, {2, 2}}, Lines{2}, Lines{2}, {Source::Key, Source::Clear}, true},
        {"taking back a fill takes back its automatic crosses", true, {Fill(0, 0)}, std::nullopt,
         Cells{{0, 0}, {1, 0}, {2, 0}}, Lines{0}, Lines{0}, {}, false},
        {"an action that changes nothing", true, {Cross(2, 2)}, Cross(2, 2), Cells{}, Lines{}, Lines{}, {Source::Key},
         false},
    };
    for (const Case& c : cases) {
        testing_support::MemoryPazzleStore store;
        Picmi game(Map(kSmall), "A", 0, c.autoFill, &store);
        for (const PlayerAction& action : c.before) {
            game.apply(action);
        }
        const BoardChanges changes = c.action ? game.apply(*c.action) : game.loadState();
        EXPECT_EQ(changes.cells, c.cells) << c.what;
        EXPECT_EQ(changes.rows, c.rows) << c.what;
        EXPECT_EQ(changes.columns, c.columns) << c.what;
        EXPECT_EQ(SourcesOf(changes), c.sources) << c.what;
        EXPECT_EQ(changes.cleared, c.cleared) << c.what;
    }
}

TEST(BoardChangesTest, TheObserverIsToldWhatEveryOperationReturns) {
    testing_support::MemoryPazzleStore store;
    Picmi game(Map(kSmall), "A", 0, true, &store);
    std::vector<BoardChanges> told;
    game.addObserver([&](const BoardChanges& changes) { told.push_back(changes); });
    const BoardChanges filled = game.apply(Fill(0, 0));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].cells, filled.cells);
    game.loadState();
    EXPECT_EQ(told.size(), 2u);
    EXPECT_TRUE(game.redo());
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[2].cells, filled.cells) << "redo brings back the fill and its crosses";
    game.loadState();
    game.loadState();  // only the marker of nothing: still told, the back key may change
    EXPECT_EQ(told.size(), 5u);
    EXPECT_TRUE(told[4].empty());
}

TEST(BoardChangesTest, ChangesOfSeveralOperationsMergeIntoOne) {
    BoardChanges first{{Fill(1, 1)}, Cells{{1, 1}, {0, 2}}, Lines{1}, Lines{0, 1}, Cells{{1, 1}}, false};
    const BoardChanges later{{Cross(0, 0)}, Cells{{0, 0}, {1, 1}}, Lines{0, 1}, Lines{3}, Cells{{0, 0}}, true};
    first.Merge(later);
    EXPECT_EQ(first.cells, (Cells{{0, 0}, {1, 1}, {0, 2}})) << "reading order, each once";
    EXPECT_EQ(first.rows, (Lines{0, 1}));
    EXPECT_EQ(first.columns, (Lines{0, 1, 3}));
    EXPECT_EQ(first.actions.size(), 2u);
    EXPECT_EQ(first.mistakes, (Cells{{1, 1}, {0, 0}})) << "in the order made";
    EXPECT_TRUE(first.cleared);
}

// A resumed grid's cursor goes where the newest step began: the player's cell, not the crosses the
// rules added after it; a take-back goes to the step before.
TEST(BoardChangesTest, TheNewestStepBeganAtThePlayersCell) {
    testing_support::MemoryPazzleStore store;
    Picmi game(Map(kSmall), "A", 0, true, &store);
    EXPECT_FALSE(game.boardState().lastStepCell()) << "only the opening crosses";
    game.apply(Cross(2, 2));
    game.apply(Fill(0, 0));  // crosses the rest of row 0
    EXPECT_EQ(game.boardState().lastStepCell(), (CellPosition{0, 0}));
    game.loadState();
    EXPECT_EQ(game.boardState().lastStepCell(), (CellPosition{2, 2}));
}

TEST(BoardChangesTest, ACellOutsideTheGridThrowsBeforeAnythingChanges) {
    testing_support::MemoryPazzleStore store;
    Picmi game(Map(kSmall), "A", 0, true, &store);
    const PlayerAction action{{{0, 0}, {3, 0}}, State::Box, Source::Key, true};
    EXPECT_THROW(game.apply(action), OutOfBoundsException);
    EXPECT_EQ(game.stateAt(0, 0), State::Nothing);
    EXPECT_FALSE(game.isSaved());
}

// The stroke along row 0 fills five cells, the fifth finishing the row.
const std::vector<std::string> kWide = {
    "#####..", "#......", "......#", "..#....", "....#..", ".#.....", "...#.#.",
};

class StrokeTest : public ::testing::Test {
protected:
    // Paints cells (x, 0) for x in [from, to] as one stroke of source.
    void Paint(int from, int to, State state = State::Box, Source source = Source::Pointer) {
        for (int x = from; x <= to; ++x) {
            game.apply(PlayerAction::Cell({x, 0}, state, source, x == from));
        }
    }
    testing_support::MemoryPazzleStore store;
    Picmi game{Map(kWide), "A", 0, true, &store};
};

TEST_F(StrokeTest, AStrokeIsOneStepToTakeBackAndToRedo) {
    for (const Source source : {Source::Pointer, Source::Key}) {
        store.Delete();
        Picmi fresh(Map(kWide), "B", 0, false, &store);
        for (int x = 0; x < 5; ++x) {
            fresh.apply(PlayerAction::Cell({x, 0}, State::Box, source, x == 0));
        }
        ASSERT_EQ(Rows(fresh.boardState())[0], "#####..");
        fresh.loadState();
        EXPECT_EQ(Rows(fresh.boardState())[0], ".......") << "one press takes back the stroke";
        EXPECT_FALSE(fresh.isSaved());
        EXPECT_TRUE(fresh.redo());
        EXPECT_EQ(Rows(fresh.boardState())[0], "#####..") << "one press does it again";
        EXPECT_FALSE(fresh.canRedo());
    }
}

TEST_F(StrokeTest, TheAutomaticCrossesAStrokeCausesGoWithIt) {
    Paint(0, 4);
    ASSERT_EQ(Rows(game.boardState())[0], "#####xx");
    game.loadState();
    EXPECT_EQ(Rows(game.boardState())[0], ".......");
    game.redo();
    EXPECT_EQ(Rows(game.boardState())[0], "#####xx");
}

TEST_F(StrokeTest, StrokesAreStepsOfTheirOwnAndAStrokeGoingOnAfterATakeBackStartsAnother) {
    Paint(0, 1);
    Paint(2, 3);
    game.loadState();
    EXPECT_EQ(Rows(game.boardState())[0], "##.....") << "only the second stroke is taken back";
    game.apply(PlayerAction::Cell({0, 1}, State::Box, Source::Pointer));
    game.loadState();  // the press is held on: its next cell no longer has a step to join
    game.apply(PlayerAction::Cell({1, 1}, State::Cross, Source::Pointer, false));
    EXPECT_EQ(Rows(game.boardState())[1], ".x.....");
    game.loadState();
    EXPECT_EQ(Rows(game.boardState())[0], "##.....") << "the earlier stroke stays";
    EXPECT_EQ(Rows(game.boardState())[1], ".......");
}

// Records stored before strokes were one step have a marker at every cell; they resume as they
// were and each press of the back key still takes back one cell.
TEST_F(StrokeTest, AnOlderRecordWithAMarkerAtEveryCellResumesAndUndoesAsBefore) {
    PazzleData older;
    older.kamonName = "C";
    older.state = testing_support::Cells({"###....", ".......", ".......", ".......", ".......", ".......", "......."});
    older.box_count = 3;
    older.undo_queue = {{0, 0, State::Nothing}, {1, 0, State::Nothing}, {2, 0, State::Nothing}};
    older.saved_states = {0, 1, 2};
    store.whole = older;
    Picmi resumed(Map(kWide), "C", 0, false, &store);
    ASSERT_TRUE(resumed.boardState().isLoaded());
    for (const char* row : {"##.....", "#......", "......."}) {
        resumed.loadState();
        EXPECT_EQ(Rows(resumed.boardState())[0], row);
    }
    EXPECT_FALSE(resumed.isSaved());
    EXPECT_EQ(store.record().saved_states, (std::vector<std::int32_t>{}));
    EXPECT_EQ(store.record().redo_groups, (std::vector<std::int32_t>{1, 1, 1})) << "and redo one by one";
}

}  // namespace

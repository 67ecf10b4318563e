// The rules facade: automatic crosses, the win, restoring actions and the record it leaves.

#include "model/Picmi.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/platform/Clock.h"
#include "support/ModelSupport.h"

namespace {

using State = Board::State;
using testing_support::Map;
using testing_support::Rows;

// GoogleTest builds a new fixture for each test, so a test starts with an empty store. The games
// built inside one test share that store, which is how these tests leave a puzzle and resume it: a
// second game with the same name and number finds the record the first one left.
class PicmiTest : public ::testing::Test {
protected:
    // The record as the game would resume it: the whole record with the changes stored after it.
    BoardState::PazzleData storedRecord() { return store.record(); }
    // The player's action as the puzzle screen makes it: a snapshot marker, then one change.
    static void Act(Picmi& game, int x, int y, State state) {
        // The marker has to come before the change: loadState goes back to the newest marker, so
        // it takes back this cell together with the crosses the rules added after it.
        game.saveState();
        game.setState(x, y, state);
    }

    testing_support::MemoryPazzleStore store;
};

// The play time's clock read from a clock the test moves.
ElapsedTime::Now On(const std::shared_ptr<engine::ManualClock>& clock) {
    // The lambda holds its own shared pointer, so the clock lives as long as a game that reads it,
    // and the time is read anew at each call.
    return [clock] { return clock->Now(); };
}

// Row 2 and column 4 are empty.
const std::vector<std::string> kPicture = {
    "##.#.",
    "#..#.",
    ".....",
    "###..",
    "#.#..",
};

TEST_F(PicmiTest, AFreshPuzzleCrossesItsEmptyLinesWhateverTheSetting) {
    for (const bool autoFill : {false, true}) {
        // Both rounds use the same name and number. Without this, the second round would resume
        // the first one's grid instead of starting a fresh puzzle.
        store.Delete();
        Picmi game(Map({"##.#.", "#..#.", ".....", "###..", "#.##."}), "A", 0, autoFill, &store);
        EXPECT_EQ(Rows(game.boardState()), (std::vector<std::string>{
                                               "....x",
                                               "....x",
                                               "xxxxx",
                                               "....x",
                                               "....x",
                                           }))
            << autoFill;
        // The opening crosses lie under no marker, so there is nothing yet for the player to take
        // back.
        EXPECT_FALSE(game.isSaved());
        Act(game, 0, 0, State::Box);
        game.loadState();
        EXPECT_EQ(Rows(game.boardState())[2], "xxxxx") << "the first restore keeps the opening crosses";
        // Row 2 and column 4 have five cells each and share (4, 2), which makes 5 + 5 - 1 = 9
        // changes. The box is gone from the history again.
        EXPECT_EQ(game.boardState().undoQueue().size(), 9u);
    }
}

TEST_F(PicmiTest, FillingTheLastBoxOfARowCrossesItsRestOnlyWithAutoFill) {
    for (const bool autoFill : {false, true}) {
        store.Delete();
        Picmi game(Map(kPicture), "A", 0, autoFill, &store);
        Act(game, 0, 0, State::Box);
        Act(game, 1, 0, State::Box);
        Act(game, 3, 0, State::Box);
        EXPECT_EQ(Rows(game.boardState())[0], autoFill ? "##x#x" : "##.#x") << autoFill;
        // The age counts the changes since the newest marker: the box at (3, 0), plus the cross at
        // (2, 0) when automatic crosses are on. Cell (4, 0) was crossed at the opening, before
        // that marker.
        EXPECT_EQ(game.currentStateAge(), autoFill ? 2 : 1);
        game.loadState();
        EXPECT_EQ(Rows(game.boardState())[0], "##..x") << "the restore takes the automatic crosses too";
    }
}

TEST_F(PicmiTest, ACrossNeverStartsAutomaticCrosses) {
    // No row or column of this picture is empty, so there are no opening crosses and any cross in
    // row 0 must come from a later change.
    Picmi game(Map({"##...", "..#.#", "...#.", "#...#", ".#.#."}), "A", 0, true, &store);
    Act(game, 0, 0, State::Box);
    Act(game, 3, 0, State::Box);  // a wrong box keeps row 0 unsatisfied
    Act(game, 1, 0, State::Box);
    EXPECT_EQ(Rows(game.boardState())[0], "##.#.");
    // The row now reads 2, as its hint does, yet the cells at 2 and 4 stay undecided although
    // automatic crosses are on: only the player's own cross is added.
    Act(game, 3, 0, State::Cross);  // now row 0 is satisfied, but by a cross
    EXPECT_TRUE(game.getRowStreak(0)->at(0).solved);
    EXPECT_EQ(Rows(game.boardState())[0], "##.x.");
}

TEST_F(PicmiTest, AnEmptyPictureIsWonDuringConstruction) {
    // All lines are empty, so the opening crosses decide the grid and the win has to be found by
    // the constructor, without a move by the player.
    Picmi game(Map({"...", "...", "..."}), "A", 0, false, &store);
    EXPECT_TRUE(game.isGameClear());
    EXPECT_EQ(Rows(game.boardState()), (std::vector<std::string>{"xxx", "xxx", "xxx"}));
}

TEST_F(PicmiTest, ThePictureIsWonByTheLastBoxAndTheRestIsCrossedOutsideTheRecord) {
    Picmi game(Map({"#.", ".#"}), "A", 0, false, &store);
    Act(game, 0, 0, State::Box);
    EXPECT_FALSE(game.isGameClear());
    Act(game, 1, 1, State::Box);
    EXPECT_TRUE(game.isGameClear());
    EXPECT_EQ(Rows(game.boardState()), (std::vector<std::string>{"#x", "x#"}));
    // The live grid shows the crosses at (1, 0) and (0, 1), while the record keeps those cells
    // undecided.
    EXPECT_EQ(storedRecord().state, testing_support::Cells({"#.", ".#"}));
    EXPECT_EQ(game.remainingBoxCount(), 0);
}

TEST_F(PicmiTest, AnotherPictureWithTheSameHintsWins) {
    // Each row and column has the single hint 1, which both diagonals satisfy. The win is judged
    // by the hints and not by comparing cells with the picture.
    Picmi game(Map({"#.", ".#"}), "A", 0, false, &store);
    Act(game, 1, 0, State::Box);
    Act(game, 0, 1, State::Box);
    EXPECT_TRUE(game.isGameClear());
}

TEST_F(PicmiTest, RemovingAWrongBoxCanWin) {
    Picmi game(Map({"#..", "...", "..#"}), "A", 0, false, &store);
    Act(game, 0, 0, State::Box);
    // Column 1 is empty, so this box replaces an opening cross. Row 0 then has a run of 2 where
    // its hint asks for 1, which holds back the win even with both right boxes in place.
    Act(game, 1, 0, State::Box);
    Act(game, 2, 2, State::Box);
    EXPECT_FALSE(game.isGameClear());
    // Clearing a cell must run the win check as well, since no further box is needed here.
    Act(game, 1, 0, State::Nothing);
    EXPECT_TRUE(game.isGameClear());
}

TEST_F(PicmiTest, RestoringKeepsTheClearFlagAndRechecksEveryLine) {
    Picmi game(Map({"#.", ".#"}), "A", 0, false, &store);
    Act(game, 0, 0, State::Box);
    EXPECT_EQ(game.getRowStreak(0)->at(0).solved, true);  // whole-line match
    Act(game, 1, 1, State::Box);
    ASSERT_TRUE(game.isGameClear());
    game.loadState();
    EXPECT_TRUE(game.isGameClear());
    // Only the box at (1, 1) is taken back. The crosses the win added are outside the history, so
    // they stay.
    EXPECT_EQ(Rows(game.boardState()), (std::vector<std::string>{"#x", "x."}));
    EXPECT_TRUE(game.getRowStreak(0)->at(0).solved);   // "#x" closed by the cross
    EXPECT_FALSE(game.getColStreak(1)->at(0).solved);  // "x." not closed
}

TEST_F(PicmiTest, AResumedPuzzleShowsItsGridAndHintsAndSkipsTheOpeningCrosses) {
    {
        Picmi game(Map(kPicture), "A", 7, true, &store);
        Act(game, 0, 0, State::Box);
        Act(game, 2, 0, State::Cross);
    }
    Picmi resumed(Map(kPicture), "A", 7, true, &store);
    EXPECT_TRUE(resumed.boardState().isLoaded());
    EXPECT_EQ(Rows(resumed.boardState())[0], "#.x.x");
    // Nine opening crosses and the player's two changes. Crossing the empty lines again on resume
    // would add entries that the player never made.
    EXPECT_EQ(resumed.boardState().undoQueue().size(), 11u);
    EXPECT_FALSE(resumed.getRowStreak(0)->at(0).solved);
    resumed.loadState();
    EXPECT_EQ(Rows(resumed.boardState())[0], "#...x");
}

// A line the player finished without crossing the rest shows as satisfied after a resume or a
// restore, exactly as it did after the cell change that finished it.
TEST_F(PicmiTest, ResumingOrRestoringShowsLinesFinishedWithoutCrossesAsSatisfied) {
    {
        Picmi game(Map(kPicture), "A", 3, false, &store);
        Act(game, 0, 0, State::Box);
        Act(game, 1, 0, State::Box);
        Act(game, 3, 0, State::Box);
        // Cell (2, 0) is left undecided on purpose: the hints 2 and 1 count as satisfied because
        // the boxes of the whole line match them, not because crosses close the runs.
        ASSERT_EQ(Rows(game.boardState())[0], "##.#x");
        ASSERT_TRUE(game.getRowStreak(0)->at(0).solved);
        Act(game, 0, 3, State::Box);
        game.loadState();  // takes back the last box only
        EXPECT_TRUE(game.getRowStreak(0)->at(0).solved) << "after a restore";
        EXPECT_TRUE(game.getRowStreak(0)->at(1).solved);
    }
    Picmi resumed(Map(kPicture), "A", 3, false, &store);
    ASSERT_TRUE(resumed.boardState().isLoaded());
    EXPECT_TRUE(resumed.getRowStreak(0)->at(0).solved) << "after a resume";
    EXPECT_TRUE(resumed.getRowStreak(0)->at(1).solved);
    // A line without boxes still has one hint entry, at index 0, and it shows as satisfied once
    // the line holds no box.
    EXPECT_TRUE(resumed.getColStreak(4)->at(0).solved);
}

// The app can stop in the frame a puzzle is won; the grid it stored is won again when it is resumed.
TEST_F(PicmiTest, AResumedGridThatSatisfiesItsHintsIsWonAtOnce) {
    {
        Picmi game(Map({"#.", ".#"}), "A", 2, false, &store);
        Act(game, 0, 0, State::Box);
        Act(game, 1, 1, State::Box);
        ASSERT_TRUE(game.isGameClear());
    }
    Picmi resumed(Map({"#.", ".#"}), "A", 2, false, &store);
    EXPECT_TRUE(resumed.boardState().isLoaded());
    EXPECT_TRUE(resumed.isGameClear());
    // The record held only the two boxes, so these crosses were added again by the win found while
    // resuming.
    EXPECT_EQ(Rows(resumed.boardState()), (std::vector<std::string>{"#x", "x#"}));

    store.Delete();
    {
        Picmi game(Map({"#.", ".#"}), "A", 2, false, &store);
        Act(game, 0, 0, State::Box);
    }
    EXPECT_FALSE(Picmi(Map({"#.", ".#"}), "A", 2, false, &store).isGameClear()) << "half a solution is not won";
}

TEST_F(PicmiTest, GiveupDeletesTheStoredPuzzle) {
    Picmi game(Map(kPicture), "A", 0, true, &store);
    Act(game, 0, 0, State::Box);
    game.giveup();
    EXPECT_FALSE(store.stored());
    // The same name and number now start a fresh puzzle, since no record is left to resume.
    EXPECT_FALSE(Picmi(Map(kPicture), "A", 0, true, &store).boardState().isLoaded());
}

TEST_F(PicmiTest, CellsOutsideTheGridThrow) {
    Picmi game(Map(kPicture), "A", 0, true, &store);
    // The grid is five cells wide, so valid coordinates run from 0 to 4 and 5 is the first one
    // past the edge.
    EXPECT_THROW(game.setState(5, 0, State::Box), OutOfBoundsException);
    EXPECT_THROW(game.stateAt(0, -1), OutOfBoundsException);
    EXPECT_TRUE(game.outOfBounds(5, 0));
}

TEST_F(PicmiTest, HintSolveAndUndo) {
    Picmi game(Map(kPicture), "A", 0, false, &store);
    // The limit of 30 is above the 25 cells of the grid, so a hint that stopped making progress
    // fails the test instead of looping forever.
    for (int i = 0; i < 30 && game.boardState().boxCount() < game.getBoardMap().boxCount(); ++i) {
        const CellPosition cell = game.hint();
        const State expected = game.getBoardMap().get(cell.x, cell.y) == State::Box ? State::Box : State::Cross;
        EXPECT_EQ(game.stateAt(cell.x, cell.y), expected);
    }
    EXPECT_TRUE(game.isGameClear());
    // The picture has ten boxes and the loop takes almost no real time, so these seconds are what
    // the hints themselves add to the play time.
    EXPECT_GE(game.elapsedSecs(), 10);

    store.Delete();
    Picmi solved(Map(kPicture), "B", 0, false, &store);
    solved.solve();
    EXPECT_EQ(Rows(solved.boardState()), (std::vector<std::string>{
                                             "##x#x",
                                             "#xx#x",
                                             "xxxxx",
                                             "###xx",
                                             "#x#xx",
                                         }));
    // The solution's cells are not in the history, so undo finds the last opening cross on top, at
    // the bottom of column 4.
    EXPECT_EQ(solved.undo(), (CellPosition{4, 4}));  // the newest opening cross
}

// The stored record after every facade call is the one a write after every change would leave:
// the live grid and history, except that cells the win crossed are still undecided in the record.
TEST_F(PicmiTest, EachCallWritesTheRecordAtMostOnceAndExactly) {
    // The fixed seed gives the same moves on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 8; ++round) {
        store.Delete();
        Picmi game(Map(kPicture), "A", round, round % 2 == 0, &store);
        const State choices[] = {State::Box, State::Cross, State::Nothing};
        for (int move = 0; move < 200 && !game.isGameClear(); ++move) {
            const auto writes = store.writes;
            const int x = static_cast<int>(random() % 5);
            const int y = static_cast<int>(random() % 5);
            if (random() % 10 == 0) {
                game.loadState();
            } else {
                // A cell that belongs to the picture is filled in about seven of nine moves, 2/3
                // directly plus 1/3 of the rest, so games drift towards a win while still passing
                // through wrong boxes, crosses and cleared cells.
                const State target = game.getBoardMap().get(x, y) == State::Box && random() % 3 != 0
                                         ? State::Box
                                         : choices[random() % 3];
                Act(game, x, y, target);
            }
            // A move is a marker and a change, perhaps with automatic crosses, and all of it
            // together may cost one write.
            ASSERT_LE(store.writes, writes + 1);
            if (store.writes == writes) {
                continue;  // nothing changed, so the record stands as the last change left it
            }
            const auto record = storedRecord();
            const BoardState& live = game.boardState();
            ASSERT_EQ(record.undo_queue, live.undoQueue());
            ASSERT_EQ(record.saved_states, live.savedStates());
            ASSERT_EQ(record.box_count, live.boxCount());
            for (int i = 0; i < 25; ++i) {
                const State kept = record.state[static_cast<size_t>(i)];
                const State now = live.get(live.i_to_x(i), live.i_to_y(i));
                // A difference is accepted in one direction only: undecided in the record, crossed
                // in the live grid, and only once the puzzle is won.
                ASSERT_TRUE(kept == now || (game.isGameClear() && kept == State::Nothing && now == State::Cross));
            }
        }
    }
}

}  // namespace

namespace {

// Redo brings back what was taken back, until a new change; the time played is stored with the grid
// and carried on by the resumed game.
TEST_F(PicmiTest, RedoBringsBackActionsAndTheTimeIsKeptAcrossLeaving) {
    // Time moves only when the test advances this clock, so the seconds below can be compared
    // exactly.
    auto clock = std::make_shared<engine::ManualClock>();
    {
        Picmi game(Map({"##", ".."}), "A", 0, true, &store, On(clock));
        Act(game, 0, 0, State::Box);
        game.loadState();
        EXPECT_TRUE(game.canRedo());
        Act(game, 1, 0, State::Box);
        EXPECT_FALSE(game.canRedo()) << "a new change forgets what could be redone";
        Act(game, 0, 0, State::Box);
        ASSERT_TRUE(game.isGameClear());
    }
    store.Delete();
    {
        Picmi game(Map({"###", "...", "..."}), "A", 0, true, &store, On(clock));
        Act(game, 0, 0, State::Box);
        Act(game, 1, 0, State::Box);
        game.loadState();
        game.loadState();
        EXPECT_TRUE(game.redo());
        EXPECT_TRUE(game.redo());
        // Two steps were taken back and both are redone, so a third call has nothing left and
        // reports that.
        EXPECT_FALSE(game.redo());
        EXPECT_EQ(Rows(game.boardState())[0], "##.");
        EXPECT_EQ(game.remainingBoxCount(), 1);
        Act(game, 2, 0, State::Box);
        EXPECT_TRUE(game.isGameClear());
    }
    store.Delete();
    {
        Picmi game(Map({"##", ".."}), "A", 0, true, &store, On(clock));
        Act(game, 0, 0, State::Box);
        clock->Advance(std::chrono::seconds(30));
        game.storeTime();
        EXPECT_EQ(storedRecord().elapsed_seconds, 30);
    }
    Picmi resumed(Map({"##", ".."}), "A", 0, true, &store, On(clock));
    clock->Advance(std::chrono::seconds(5));
    // The resumed game starts from the stored 30 seconds and adds the 5 that passed since it was
    // built.
    EXPECT_EQ(resumed.elapsedSecs(), 35);
}

}  // namespace

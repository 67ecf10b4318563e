// The player's grid: changes with undo, snapshot markers, the in-progress record and resuming it.

#include "model/BoardState.h"

#include <gtest/gtest.h>

#include <random>

#include "const/CO.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/platform/AppVersion.h"
#include "model/StateIO.h"
#include "support/EngineSupport.h"
#include "support/ModelSupport.h"

namespace {

using State = Board::State;
using testing_support::Rows;

// Changes a player's grid and reads back what it stored: one whole record under the puzzle key,
// followed by numbered entries for later changes. Most tests use a grid of 3 by 2 cells and
// compare its cells, history, markers and redo groups with the record as loading gives it. A
// second grid built with the same name and stage resumes from that store, so the fixture's store
// is the only link between grids of one test.
class BoardStateTest : public ::testing::Test {
protected:
    BoardStateTest() {
        engine::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
    }
    ~BoardStateTest() override { engine::Log::SetSink({}); }

    // The whole record's text, and the record as the game would resume it (with the changes
    // stored after the whole record made).
    std::string stored() { return services.store().GetString(CO::KEY_PAZZLE_PREFS); }
    // A readable record has to be stored before this is called, as the result is unwrapped without
    // a check.
    static BoardState::PazzleData storedRecord() { return StateIO::LoadPazzleData().value(); }
    // Entries are numbered from 1, so the first key is enough to tell whether there are changes
    // after the whole record.
    bool changesStored() { return services.store().HasKey(std::string(CO::KEY_PAZZLE_PREFS) + ".1"); }

    testing_support::InstalledServices services;
    std::vector<std::string> log;
};

TEST_F(BoardStateTest, SettingTheSameStateChangesNothing) {
    BoardState state(3, 2, "A", 0);
    state.set(1, 1, State::Box);
    // Counted after the first set, so that only the second is measured. An equal count shows that
    // nothing was written, not merely that the text stayed the same.
    const auto writes = services.store().Writes().size();
    state.set(1, 1, State::Box);
    EXPECT_EQ(state.undoQueue().size(), 1u);
    EXPECT_EQ(state.boxCount(), 1);
    EXPECT_EQ(services.store().Writes().size(), writes);
}

TEST_F(BoardStateTest, BoxCountFollowsEveryChange) {
    BoardState state(3, 2, "A", 0);
    const std::tuple<State, int> steps[] = {
        {State::Box, 1}, {State::Cross, 0}, {State::Nothing, 0}, {State::Box, 1}, {State::Nothing, 0},
    };
    for (const auto& [next, count] : steps) {
        state.set(0, 0, next);
        EXPECT_EQ(state.boxCount(), count);
    }
    // Column 3 is one past the last of a grid 3 wide. The throw comes before the history grows:
    // the five entries below are the five steps above.
    EXPECT_THROW(state.set(3, 0, State::Box), OutOfBoundsException);
    EXPECT_EQ(state.undoQueue().size(), 5u);
}

TEST_F(BoardStateTest, EveryChangeIsStoredAndAQuietGameWritesTheWholeRecord) {
    BoardState state(3, 2, "A", 3);
    // Sets a marker at history size 0, which appears as the single 0 in saved_states in the text
    // below.
    state.saveState();
    state.set(1, 0, State::Box);
    EXPECT_FALSE(changesStored()) << "the first write is the whole record";
    state.set(2, 1, State::Cross);
    EXPECT_TRUE(changesStored()) << "the next, its change";
    EXPECT_EQ(state.storedChanges(), 1);
    EXPECT_EQ(storedRecord().state, testing_support::Cells({".#.", "..x"}));
    // Writes the whole record with the change folded in and removes the numbered entry, so the
    // count of stored changes starts again from zero.
    state.writeTime();
    EXPECT_FALSE(changesStored());
    EXPECT_EQ(state.storedChanges(), 0);
    // Each undo entry holds the state the cell had before the change, here 0 for both. Cells are
    // listed row after row: the box at (1, 0) is item 1, and the cross at (2, 1) is item 1 * 3 + 2
    // = 5.
    EXPECT_EQ(stored(), R"({"version":")" + engine::AppVersion::Text() +
                            R"(","kamonName":"A","stageId":3,"undo_queue":[{"x":1,"y":0,"state":0},)"
                            R"({"x":2,"y":1,"state":0}],"saved_states":[0],"state":[0,1,0,0,0,2],"box_count":1,)"
                            R"("redo_queue":[],"redo_groups":[],"elapsed_seconds":0})");
}

TEST_F(BoardStateTest, RestoringASnapshotTakesBackTheWholeAction) {
    BoardState state(3, 2, "A", 0);
    state.set(0, 0, State::Box);
    const auto before = Rows(state);
    const auto history = state.undoQueue();
    state.saveState();
    state.saveState();  // a second marker at the same size is not pushed
    EXPECT_EQ(state.savedStates().size(), 1u);
    state.set(1, 0, State::Box);
    state.set(2, 0, State::Cross);
    state.set(0, 0, State::Nothing);
    // The history holds four changes and the marker stands at 1, so the age is 4 - 1 = 3. Setting
    // a cell back to nothing counts as a change too.
    EXPECT_EQ(state.currentStateAge(), 3);
    EXPECT_TRUE(state.loadState());
    EXPECT_EQ(Rows(state), before);
    EXPECT_EQ(state.boxCount(), 1);
    EXPECT_EQ(state.undoQueue(), history);
    EXPECT_FALSE(state.isSaved());
    // The first restore used up the only marker, so there is nothing left to restore to.
    EXPECT_FALSE(state.loadState());
    EXPECT_EQ(storedRecord().undo_queue.size(), 1u);
}

TEST_F(BoardStateTest, RestoringAnEmptyActionOnlyRemovesItsMarkerAndRewritesTheRecord) {
    BoardState state(3, 2, "A", 0);
    state.set(0, 0, State::Box);
    state.saveState();
    // Taken after saveState, so that anything it writes is left out and the one extra write
    // belongs to loadState.
    const auto writes = services.store().Writes().size();
    EXPECT_TRUE(state.loadState());
    EXPECT_EQ(state.undoQueue().size(), 1u);
    EXPECT_EQ(services.store().Writes().size(), writes + 1);
}

TEST_F(BoardStateTest, UndoRevertsTheNewestChangeAndDropsAMarkerItPasses) {
    BoardState state(3, 2, "A", 0);
    // With an empty history undo returns (0, 0), which is also what undoing a change of that cell
    // would return. The changes in this test are therefore made at other cells.
    EXPECT_EQ(state.undo(), (CellPosition{0, 0}));
    state.set(2, 1, State::Box);
    state.saveState();
    state.set(1, 0, State::Cross);
    state.saveState();
    EXPECT_EQ(state.undo(), (CellPosition{1, 0}));
    // The markers stood at 1 and 2. The undo shrinks the history from 2 to 1, so marker 2 lies
    // past its end and goes, while marker 1 equals the size and stays. The next undo drops that
    // one as well.
    EXPECT_EQ(state.savedStates(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(state.undo(), (CellPosition{2, 1}));
    EXPECT_FALSE(state.isSaved());
    EXPECT_EQ(state.boxCount(), 0);
    EXPECT_EQ(state.undo(), (CellPosition{0, 0}));
}

TEST_F(BoardStateTest, AResumedGridUndoesInTheSameOrder) {
    {
        // This grid lives only in the inner block, so it is gone before the next one is built and
        // everything resumed comes from the store.
        BoardState first(3, 2, "A", 2);
        first.saveState();
        first.set(0, 0, State::Box);
        first.set(1, 1, State::Cross);
        first.saveState();
        first.set(2, 0, State::Box);
    }
    BoardState resumed(3, 2, "A", 2);
    EXPECT_TRUE(resumed.isLoaded());
    EXPECT_EQ(Rows(resumed), (std::vector<std::string>{"#.#", ".x."}));
    EXPECT_EQ(resumed.boxCount(), 2);
    EXPECT_EQ(resumed.savedStates(), (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(resumed.undo(), (CellPosition{2, 0}));
    EXPECT_TRUE(resumed.loadState());  // the newest marker now stands at the history's size
    EXPECT_EQ(Rows(resumed), (std::vector<std::string>{"#..", ".x."}));
    // The marker at 2 had no changes after it, so the restore before this one only removed it.
    // This one goes back to marker 0 and takes both remaining changes with it.
    EXPECT_TRUE(resumed.loadState());
    EXPECT_EQ(Rows(resumed), (std::vector<std::string>{"...", "..."}));
}

TEST_F(BoardStateTest, ARecordOfAnotherPuzzleIsIgnoredUntilTheFirstChangeReplacesIt) {
    { BoardState(3, 2, "A", 3).set(0, 0, State::Box); }
    // Another stage, another case of the same letter, and another name: a record fits only when
    // name and stage both match exactly.
    const std::pair<std::string, int> others[] = {{"A", 4}, {"a", 3}, {"B", 3}};
    for (const auto& [name, stage] : others) {
        BoardState other(3, 2, name, stage);
        EXPECT_FALSE(other.isLoaded());
        EXPECT_EQ(Rows(other), (std::vector<std::string>{"...", "..."}));
        // Building a grid for another puzzle leaves the stored record alone; a player who only
        // looks at it loses nothing.
        EXPECT_EQ(storedRecord().kamonName, "A");
    }
    BoardState other(3, 2, "A", 4);
    other.set(1, 1, State::Cross);
    EXPECT_EQ(storedRecord().stageId, 4);
    // A record of another puzzle is an ordinary situation and not damage, so no line is logged for
    // it.
    EXPECT_TRUE(log.empty());
}

TEST_F(BoardStateTest, DeleteRemovesTheRecord) {
    BoardState state(3, 2, "A", 0);
    state.set(0, 0, State::Box);
    state.deletePazzleData();
    EXPECT_FALSE(services.store().HasKey(CO::KEY_PAZZLE_PREFS));
    EXPECT_FALSE(BoardState(3, 2, "A", 0).isLoaded());
}

TEST_F(BoardStateTest, ARecordThatDoesNotFitIsKeptAsideAndThePuzzleStartsFresh) {
    // Left open on purpose: each case below adds its own fields and the closing brace.
    const std::string head = R"({"kamonName":"A","stageId":0,)";
    const std::string cells = R"("state":[1,0,0,0,0,2])";
    const std::string good = head + R"("undo_queue":[{"x":0,"y":0,"state":0},{"x":2,"y":1,"state":0}],)" +
                             R"("saved_states":[0,1],)" + cells + R"(,"box_count":1})";
    // Makes sure the base text itself parses. Otherwise the cases below could be rejected for a
    // mistake they share, and not for the one they name.
    ASSERT_TRUE(engine::json::FromJson<BoardState::PazzleData>(good));
    struct Case {
        const char* what;
        std::string text;
    };
    // The rules these break: a 3 by 2 grid has six cells with states 0 to 2; changes lie inside
    // it; markers rise strictly from 0 up to the history's size; box_count equals the boxes among
    // the cells; queued redo changes need a group, and a group is not empty; time is not negative.
    // For example, the cells hold one box, so a box_count of 2 does not fit.
    const Case cases[] = {
        {"not JSON", "{\"kamonName\":\"A\",\"stageId\":0,"},
        {"wrong type", head + R"("undo_queue":"none",)" + cells + "}"},
        {"wrong type in a list", head + R"("state":[1,"0",0,0,0,2],"box_count":1})"},
        {"too few cells", head + R"("state":[1,0,0,0,0],"box_count":1})"},
        {"no cells", head + R"("box_count":0})"},
        {"too many cells", head + R"("state":[1,0,0,0,0,2,0],"box_count":1})"},
        {"cell state 3", head + R"("state":[1,0,0,3,0,2],"box_count":1})"},
        {"cell state -1", head + R"("state":[1,0,0,-1,0,2],"box_count":1})"},
        {"change outside", head + R"("undo_queue":[{"x":3,"y":0,"state":0}],)" + cells + R"(,"box_count":1})"},
        {"change above", head + R"("undo_queue":[{"x":0,"y":-1,"state":0}],)" + cells + R"(,"box_count":1})"},
        {"change state", head + R"("undo_queue":[{"x":0,"y":0,"state":7}],)" + cells + R"(,"box_count":1})"},
        {"markers equal", head + R"("undo_queue":[{"x":0,"y":0,"state":0}],"saved_states":[1,1],)" + cells +
                              R"(,"box_count":1})"},
        {"markers falling", head + R"("undo_queue":[{"x":0,"y":0,"state":0}],"saved_states":[1,0],)" + cells +
                                R"(,"box_count":1})"},
        {"marker above undo size", head + R"("saved_states":[1],)" + cells + R"(,"box_count":1})"},
        {"negative marker", head + R"("saved_states":[-1],)" + cells + R"(,"box_count":1})"},
        {"box count", head + cells + R"(,"box_count":2})"},
        {"redo outside", head + cells + R"(,"box_count":1,"redo_queue":[{"x":5,"y":0,"state":1}],"redo_groups":[1]})"},
        {"redo groups short", head + cells + R"(,"box_count":1,"redo_queue":[{"x":1,"y":0,"state":1}],"redo_groups":[]})"},
        {"redo group empty", head + cells + R"(,"box_count":1,"redo_groups":[0]})"},
        {"negative time", head + cells + R"(,"box_count":1,"elapsed_seconds":-4})"},
    };
    for (const auto& c : cases) {
        services.store().SetString(CO::KEY_PAZZLE_PREFS, c.text);
        // Removes the copy left by the case before, so that the text found there below was put
        // aside in this round.
        services.store().DeleteKey(std::string(CO::KEY_PAZZLE_PREFS) + ".bad");
        BoardState state(3, 2, "A", 0);
        EXPECT_FALSE(state.isLoaded()) << c.what;
        EXPECT_EQ(Rows(state), (std::vector<std::string>{"...", "..."})) << c.what;
        EXPECT_EQ(services.store().GetString(std::string(CO::KEY_PAZZLE_PREFS) + ".bad"), c.text) << c.what;
        EXPECT_FALSE(services.store().HasKey(CO::KEY_PAZZLE_PREFS)) << c.what;
        // A fresh grid can store again after a damaged record: its first change writes a record
        // holding just this box.
        state.set(1, 0, State::Box);
        EXPECT_EQ(storedRecord().state, testing_support::Cells({".#.", "..."})) << c.what;
    }
    // One logged line for each case: the damage is reported once, and storing the new record adds
    // no line.
    EXPECT_EQ(log.size(), std::size(cases));

    // The counterpart of the cases: the text they vary is accepted by the grid, so its size,
    // markers and box count do fit.
    services.store().SetString(CO::KEY_PAZZLE_PREFS, good);
    EXPECT_TRUE(BoardState(3, 2, "A", 0).isLoaded());
}

TEST_F(BoardStateTest, AWriteBatchWritesOnceWithTheLastStateAndBeforeCellsChangeOutsideTheHistory) {
    BoardState state(3, 2, "A", 0);
    {
        // While the batch lives, set leaves the store untouched and the write waits.
        BoardState::WriteBatch batch(state);
        state.set(0, 0, State::Box);
        state.set(1, 0, State::Box);
        EXPECT_FALSE(services.store().HasKey(CO::KEY_PAZZLE_PREFS));
        // replace changes cells without adding to the history, so the waiting write has to go out
        // first. Written later, the record would hold crosses that no undo entry explains.
        state.replace(State::Nothing, State::Cross);  // the record keeps the cells as they were
        EXPECT_EQ(storedRecord().state, testing_support::Cells({"##.", "..."}));
    }
    // That single write came from replace; the end of the batch had nothing more to write.
    EXPECT_EQ(services.store().Writes().size(), 1u);
    {
        BoardState::WriteBatch batch(state);
        // This is a real change only because replace turned the cell into a cross; on an empty
        // cell it would do nothing and leave no write waiting.
        state.set(0, 1, State::Nothing);
        // Deleting also drops the write that waits. Otherwise the end of the batch would bring the
        // record back.
        state.deletePazzleData();
    }
    EXPECT_FALSE(services.store().HasKey(CO::KEY_PAZZLE_PREFS));
}

}  // namespace

namespace {

// After every change the stored record resumes as the grid and its history stand, over random
// moves, undos, snapshots, restores and redos, and across a second grid; the whole record written
// when the game is quiet is exactly a from-scratch serialization of the record it holds.
TEST_F(BoardStateTest, TheStoredRecordAfterEveryChangeIsTheGridAndTheQuietTextIsWrittenAfresh) {
    // A fixed seed gives the same engine output on each run, so a failing step can be repeated.
    // The distributions may still map that output differently under another standard library.
    std::mt19937 random(20261223);
    for (int grid = 0; grid < 2; ++grid) {
        // The second grid has another name and stage, so it starts empty over the first one's
        // record and has to replace it.
        BoardState state(20, 20, grid == 0 ? "k001" : "k002", grid);
        for (int step = 0; step < 600; ++step) {
            const int action = std::uniform_int_distribution<int>(0, 9)(random);
            // Of ten equally likely values, six set a random cell, two undo and one saves a
            // marker. The last one redoes when the step number is divisible by 3 and restores
            // otherwise. A set may hit a cell that already has the state, which covers the case of
            // no change.
            if (action < 6) {
                std::uniform_int_distribution<int> cell(0, 19);
                state.set(cell(random), cell(random), static_cast<State>(std::uniform_int_distribution<int>(0, 2)(random)));
            } else if (action < 8) {
                state.undo();  // a single undo does not write by itself
                state.updatePazzleData();
            } else if (action == 8) {
                state.saveState();
            } else if (step % 3 == 0) {
                state.redo();
            } else {
                state.loadState();
            }
            // Loaded anew after each step, so the whole record and the entries after it are put
            // together again each time. Markers are not compared here, only after a whole write
            // below.
            const BoardState::PazzleData record = storedRecord();
            ASSERT_EQ(record.undo_queue, state.undoQueue()) << "step " << step;
            ASSERT_EQ(record.redo_queue, state.redoQueue()) << "step " << step;
            ASSERT_EQ(record.box_count, state.boxCount()) << "step " << step;
            ASSERT_EQ(record.state.size(), 400u);
            for (int i = 0; i < 400; ++i) {
                // Turns the list position back into a cell: 45 is column 45 % 20 = 5 of row 45 /
                // 20 = 2.
                ASSERT_EQ(record.state[static_cast<std::size_t>(i)], state.get(i % 20, i / 20)) << "step " << step;
            }
            // Steps 49, 99 and so on up to 599, which makes twelve whole writes for each grid.
            if (step % 50 == 49) {
                state.writeTime();
                // With no entries left, the loaded record comes from the whole text alone, so
                // serializing it again has to give the same text.
                ASSERT_FALSE(changesStored());
                ASSERT_EQ(stored(), engine::json::ToJson(storedRecord())) << "step " << step;
                ASSERT_EQ(storedRecord().saved_states, state.savedStates()) << "step " << step;
            }
        }
    }
}

// Redo does an action taken back again as one action; a new change forgets what could be redone;
// both survive leaving, and a record without them (an older version's) resumes with nothing to redo.
TEST_F(BoardStateTest, RedoDoesTheActionsTakenBackAgainUntilANewChange) {
    {
        BoardState state(3, 2, "A", 0);
        // Markers at 0 and, further down, at 2 split the three changes into an action of two boxes
        // and an action of one cross.
        state.saveState();
        state.set(0, 0, State::Box);
        state.set(1, 0, State::Box);
        state.saveState();
        state.set(2, 1, State::Cross);
        ASSERT_TRUE(state.loadState());
        ASSERT_TRUE(state.loadState());
        EXPECT_EQ(Rows(state), (std::vector<std::string>{"...", "..."}));
        ASSERT_TRUE(state.canRedo());
        // The action taken back last is redone first: here the two boxes, since the cross was
        // taken back before them.
        EXPECT_TRUE(state.redo());
        EXPECT_EQ(Rows(state), (std::vector<std::string>{"##.", "..."})) << "the first action, both its cells";
        // What remains is the cross, a group of one change.
        EXPECT_EQ(storedRecord().redo_groups, (std::vector<std::int32_t>{1}));
    }
    {
        BoardState resumed(3, 2, "A", 0);
        ASSERT_TRUE(resumed.isLoaded());
        EXPECT_TRUE(resumed.redo());
        EXPECT_EQ(Rows(resumed), (std::vector<std::string>{"##.", "..x"})) << "kept across leaving";
        EXPECT_FALSE(resumed.redo());
        // Redoing has set a marker before the cross again, so this restore takes back the cross
        // alone and leaves the boxes.
        EXPECT_TRUE(resumed.loadState()) << "a redone action is one action to take back";
        EXPECT_EQ(Rows(resumed), (std::vector<std::string>{"##.", "..."}));
        // By now the cross is waiting to be redone once more, so there is something for this
        // change to forget.
        resumed.set(2, 0, State::Box);
        EXPECT_FALSE(resumed.canRedo()) << "a new change forgets what could be redone";
        EXPECT_TRUE(storedRecord().redo_queue.empty());
    }
    // Has neither redo fields nor a time. They read as empty and zero, and the record is still
    // accepted.
    services.store().SetString(CO::KEY_PAZZLE_PREFS,
                               R"({"kamonName":"A","stageId":0,"undo_queue":[],"saved_states":[],"state":[1,0,0,0,0,2],"box_count":1})");
    BoardState older(3, 2, "A", 0);
    EXPECT_TRUE(older.isLoaded());
    EXPECT_FALSE(older.canRedo());
    EXPECT_EQ(older.storedElapsedSeconds(), 0);
}

}  // namespace


namespace {

// A change stored after the whole record that cannot be read ends the changes made: the grid
// resumes as the change before left it, one line says so, and the next whole write drops them all.
TEST_F(BoardStateTest, AChangeThatCannotBeReadEndsTheChangesMade) {
    {
        BoardState state(3, 2, "A", 0);
        state.set(0, 0, State::Box);
        state.set(1, 0, State::Box);
        state.set(2, 0, State::Cross);
    }
    // The first change went into the whole record, the second into entry 1 and the third into
    // entry 2. An empty entry 3 confirms this before entry 2 is overwritten.
    ASSERT_EQ(services.store().GetString(std::string(CO::KEY_PAZZLE_PREFS) + ".3"), "");
    // Replaces the entry of the cross with text that is cut off and holds a word for its value.
    services.store().SetString(std::string(CO::KEY_PAZZLE_PREFS) + ".2", R"({"undo_keep":"two")");
    BoardState resumed(3, 2, "A", 0);
    ASSERT_TRUE(resumed.isLoaded());
    EXPECT_EQ(Rows(resumed), (std::vector<std::string>{"##.", "..."}));
    EXPECT_EQ(log.size(), 1u);
    // The unreadable entry is still counted, although its change was not made; the whole write
    // below removes its key too.
    EXPECT_EQ(resumed.storedChanges(), 2);
    resumed.writeTime();
    EXPECT_FALSE(changesStored());
    EXPECT_FALSE(services.store().HasKey(std::string(CO::KEY_PAZZLE_PREFS) + ".2"));
    // Only the two boxes are left in the history; the cross is gone from it as well as from the
    // cells.
    EXPECT_EQ(storedRecord().undo_queue.size(), 2u);
}

}  // namespace

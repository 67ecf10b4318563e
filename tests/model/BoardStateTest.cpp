// The player's grid: changes with undo, snapshot markers, the in-progress record and resuming it,
// with the record kept in memory (the preferences store's text of it: tests/records).

#include "model/BoardState.h"

#include <gtest/gtest.h>

#include "support/ModelSupport.h"

namespace {

using State = Board::State;
using testing_support::Rows;

// The grids of a test share one in-memory store, passed by pointer, so a second grid built on it
// plays the part of a game resumed later. The store is a fixture member and outlives the grids,
// which are locals of the tests.
class BoardStateTest : public ::testing::Test {
protected:
    // The record as the game would resume it (with the changes stored after the whole record made).
    BoardState::PazzleData storedRecord() { return store.record(); }
    // Changes wait here only after a whole record has been written; writing the whole record again
    // empties the list.
    bool changesStored() const { return !store.changes.empty(); }

    testing_support::MemoryPazzleStore store;
};

TEST_F(BoardStateTest, SettingTheSameStateChangesNothing) {
    BoardState state(3, 2, "A", 0, &store);
    state.set(1, 1, State::Box);
    // Counted after the first set, so that the repeated one must add neither a history entry nor a
    // write.
    const auto writes = store.writes;
    state.set(1, 1, State::Box);
    EXPECT_EQ(state.undoQueue().size(), 1u);
    EXPECT_EQ(state.boxCount(), 1);
    EXPECT_EQ(store.writes, writes);
}

TEST_F(BoardStateTest, BoxCountFollowsEveryChange) {
    BoardState state(3, 2, "A", 0, &store);
    // Each step pairs the new state with the box count expected after it. Leaving a box lowers the
    // count whether a cross or nothing follows, and going from cross to nothing leaves it alone.
    const std::tuple<State, int> steps[] = {
        {State::Box, 1}, {State::Cross, 0}, {State::Nothing, 0}, {State::Box, 1}, {State::Nothing, 0},
    };
    for (const auto& [next, count] : steps) {
        state.set(0, 0, next);
        EXPECT_EQ(state.boxCount(), count);
    }
    // Column 3 is one past the last of a grid 3 wide. The throw must come before anything is
    // recorded, so the history still holds just the five steps.
    EXPECT_THROW(state.set(3, 0, State::Box), OutOfBoundsException);
    EXPECT_EQ(state.undoQueue().size(), 5u);
}

TEST_F(BoardStateTest, EveryChangeIsStoredAndAQuietGameWritesTheWholeRecord) {
    BoardState state(3, 2, "A", 3, &store);
    // The history is empty here, so the marker is 0, the value found in the stored record below.
    state.saveState();
    state.set(1, 0, State::Box);
    EXPECT_FALSE(changesStored()) << "the first write is the whole record";
    state.set(2, 1, State::Cross);
    EXPECT_TRUE(changesStored()) << "the next, its change";
    EXPECT_EQ(state.storedChanges(), 1);
    EXPECT_EQ(storedRecord().state, testing_support::Cells({".#.", "..x"}));
    // Writing the time writes the whole record, which takes in the pending change: the list
    // empties, and both history entries are in the record.
    state.writeTime();
    EXPECT_FALSE(changesStored());
    EXPECT_EQ(state.storedChanges(), 0);
    EXPECT_EQ(storedRecord().saved_states, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(storedRecord().undo_queue.size(), 2u);
}

TEST_F(BoardStateTest, RestoringASnapshotTakesBackTheWholeAction) {
    BoardState state(3, 2, "A", 0, &store);
    state.set(0, 0, State::Box);
    const auto before = Rows(state);
    const auto history = state.undoQueue();
    state.saveState();
    state.saveState();  // a second marker at the same size is not pushed
    EXPECT_EQ(state.savedStates().size(), 1u);
    state.set(1, 0, State::Box);
    state.set(2, 0, State::Cross);
    // This cell was boxed before the marker, so restoring must bring the box back and not merely
    // clear what was added since.
    state.set(0, 0, State::Nothing);
    // The age is the history's size less the newest marker: 4 - 1 = 3.
    EXPECT_EQ(state.currentStateAge(), 3);
    // Reverts the three changes made since the marker and uses the marker up, which is why the
    // second call below finds none and returns false.
    EXPECT_TRUE(state.loadState());
    EXPECT_EQ(Rows(state), before);
    EXPECT_EQ(state.boxCount(), 1);
    EXPECT_EQ(state.undoQueue(), history);
    EXPECT_FALSE(state.isSaved());
    EXPECT_FALSE(state.loadState());
    EXPECT_EQ(storedRecord().undo_queue.size(), 1u);
}

TEST_F(BoardStateTest, RestoringAnEmptyActionOnlyRemovesItsMarkerAndRewritesTheRecord) {
    BoardState state(3, 2, "A", 0, &store);
    state.set(0, 0, State::Box);
    state.saveState();
    const auto writes = store.writes;
    // The marker equals the history's size, so no change is reverted. It still counts as a
    // restore, and the removed marker costs one write.
    EXPECT_TRUE(state.loadState());
    EXPECT_EQ(state.undoQueue().size(), 1u);
    EXPECT_EQ(store.writes, writes + 1);
}

TEST_F(BoardStateTest, UndoRevertsTheNewestChangeAndDropsAMarkerItPasses) {
    BoardState state(3, 2, "A", 0, &store);
    // With no history, undo returns cell 0,0. The changes below use other cells, so a real undo
    // can be told from an empty one.
    EXPECT_EQ(state.undo(), (CellPosition{0, 0}));
    state.set(2, 1, State::Box);
    state.saveState();
    state.set(1, 0, State::Cross);
    state.saveState();
    // The history shrinks from 2 to 1: marker 2 now lies beyond it and is dropped, while marker 1
    // equals the size and stays.
    EXPECT_EQ(state.undo(), (CellPosition{1, 0}));
    EXPECT_EQ(state.savedStates(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(state.undo(), (CellPosition{2, 1}));
    EXPECT_FALSE(state.isSaved());
    EXPECT_EQ(state.boxCount(), 0);
    EXPECT_EQ(state.undo(), (CellPosition{0, 0}));
}

TEST_F(BoardStateTest, AResumedGridUndoesInTheSameOrder) {
    {
        BoardState first(3, 2, "A", 2, &store);
        first.saveState();
        first.set(0, 0, State::Box);
        first.set(1, 1, State::Cross);
        first.saveState();
        first.set(2, 0, State::Box);
    }
    BoardState resumed(3, 2, "A", 2, &store);
    EXPECT_TRUE(resumed.isLoaded());
    EXPECT_EQ(Rows(resumed), (std::vector<std::string>{"#.#", ".x."}));
    EXPECT_EQ(resumed.boxCount(), 2);
    EXPECT_EQ(resumed.savedStates(), (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(resumed.undo(), (CellPosition{2, 0}));
    EXPECT_TRUE(resumed.loadState());  // the newest marker now stands at the history's size
    EXPECT_EQ(Rows(resumed), (std::vector<std::string>{"#..", ".x."}));
    // Only marker 0 is left, so this call reverts both remaining changes.
    EXPECT_TRUE(resumed.loadState());
    EXPECT_EQ(Rows(resumed), (std::vector<std::string>{"...", "..."}));
}

TEST_F(BoardStateTest, ARecordOfAnotherPuzzleIsIgnoredUntilTheFirstChangeReplacesIt) {
    { BoardState(3, 2, "A", 3, &store).set(0, 0, State::Box); }
    // Name and stage must both match exactly; "a" differs from "A" by case alone.
    const std::pair<std::string, int> others[] = {{"A", 4}, {"a", 3}, {"B", 3}};
    for (const auto& [name, stage] : others) {
        BoardState other(3, 2, name, stage, &store);
        EXPECT_FALSE(other.isLoaded());
        EXPECT_EQ(Rows(other), (std::vector<std::string>{"...", "..."}));
        // Building a grid for another puzzle leaves the stored record alone; only a change
        // replaces it.
        EXPECT_EQ(storedRecord().kamonName, "A");
    }
    BoardState other(3, 2, "A", 4, &store);
    other.set(1, 1, State::Cross);
    EXPECT_EQ(storedRecord().stageId, 4);
    // A record of another puzzle is not a damaged one, so it is overwritten without being set
    // aside.
    EXPECT_TRUE(store.setAside.empty());
}

TEST_F(BoardStateTest, DeleteRemovesTheRecord) {
    BoardState state(3, 2, "A", 0, &store);
    state.set(0, 0, State::Box);
    state.deletePazzleData();
    EXPECT_FALSE(store.stored());
    EXPECT_FALSE(BoardState(3, 2, "A", 0, &store).isLoaded());
}

TEST_F(BoardStateTest, ARecordThatDoesNotFitIsKeptAsideAndThePuzzleStartsFresh) {
    // Builds a record that fits a 3 by 2 grid, then applies one change to it. The history entry
    // holds the state before the change: the cell is a box now and was nothing.
    const auto record = [](auto change) {
        PazzleData data;
        data.kamonName = "A";
        data.state = testing_support::Cells({"#..", "..x"});
        data.box_count = 1;
        data.undo_queue = {{0, 0, Board::State::Nothing}};
        data.saved_states = {0};
        change(data);
        return data;
    };
    struct Case {
        const char* what;
        PazzleData data;
    };
    // Each case breaks one rule. With one history entry, marker 2 is too high, while 1 then 0 are
    // both in range but out of order. A box count of 2 contradicts the single box, and a redo
    // entry needs a group to belong to.
    const Case cases[] = {
        {"too few cells", record([](PazzleData& d) { d.state.pop_back(); })},
        {"cell state 3", record([](PazzleData& d) { d.state[3] = Board::State::Any; })},
        {"change outside", record([](PazzleData& d) { d.undo_queue[0].x = 3; })},
        {"markers falling", record([](PazzleData& d) { d.saved_states = {1, 0}; })},
        {"marker above undo size", record([](PazzleData& d) { d.saved_states = {2}; })},
        {"box count", record([](PazzleData& d) { d.box_count = 2; })},
        {"redo groups short", record([](PazzleData& d) { d.redo_queue = {{1, 0, Board::State::Box}}; })},
    };
    store.whole = record([](PazzleData&) {});
    // Without this check, every case below could be refused for some fault in the common record
    // instead of its own.
    ASSERT_TRUE(BoardState(3, 2, "A", 0, &store).isLoaded()) << "the record as it stands fits";
    for (const auto& c : cases) {
        store.whole = c.data;
        // Emptied for each case, so that the size of 1 below counts this record alone.
        store.setAside.clear();
        BoardState state(3, 2, "A", 0, &store);
        EXPECT_FALSE(state.isLoaded()) << c.what;
        EXPECT_EQ(Rows(state), (std::vector<std::string>{"...", "..."})) << c.what;
        EXPECT_EQ(store.setAside.size(), 1u) << c.what;
        EXPECT_FALSE(store.stored()) << c.what;
        state.set(1, 0, State::Box);
        // The new record holds only the new box, with nothing carried over from the refused one.
        EXPECT_EQ(storedRecord().state, testing_support::Cells({".#.", "..."})) << c.what;
    }
}

TEST_F(BoardStateTest, AWriteBatchWritesOnceWithTheLastStateAndBeforeCellsChangeOutsideTheHistory) {
    BoardState state(3, 2, "A", 0, &store);
    {
        // While the batch lives, set() holds its write back.
        BoardState::WriteBatch batch(state);
        state.set(0, 0, State::Box);
        state.set(1, 0, State::Box);
        EXPECT_FALSE(store.stored());
        // This changes cells without history entries, so the pending write must go out first.
        // Otherwise the record would hold crosses that no undo could take back.
        state.replace(State::Nothing, State::Cross);  // the record keeps the cells as they were
        EXPECT_EQ(storedRecord().state, testing_support::Cells({"##.", "..."}));
    }
    // The write forced by replace() is the only one: nothing was pending when the batch ended.
    EXPECT_EQ(store.writes, 1u);
    {
        BoardState::WriteBatch batch(state);
        // A real change, since replace() turned this empty cell into a cross, so a write is
        // pending when the record is deleted.
        state.set(0, 1, State::Nothing);
        // Deleting must also cancel the pending write, or the end of the batch would bring the
        // record back.
        state.deletePazzleData();
    }
    EXPECT_FALSE(store.stored());
}

}  // namespace

namespace {

// Redo does an action taken back again as one action; a new change forgets what could be redone;
// both survive leaving.
TEST_F(BoardStateTest, RedoDoesTheActionsTakenBackAgainUntilANewChange) {
    {
        BoardState state(3, 2, "A", 0, &store);
        state.saveState();
        state.set(0, 0, State::Box);
        state.set(1, 0, State::Box);
        state.saveState();
        state.set(2, 1, State::Cross);
        // The two restores take back the cross first, then both boxes, so the boxes are the first
        // action to be redone.
        ASSERT_TRUE(state.loadState());
        ASSERT_TRUE(state.loadState());
        EXPECT_EQ(Rows(state), (std::vector<std::string>{"...", "..."}));
        ASSERT_TRUE(state.canRedo());
        EXPECT_TRUE(state.redo());
        EXPECT_EQ(Rows(state), (std::vector<std::string>{"##.", "..."})) << "the first action, both its cells";
        // A group holds the number of changes in one action; the one left is the single cross.
        EXPECT_EQ(storedRecord().redo_groups, (std::vector<std::int32_t>{1}));
    }
    {
        BoardState resumed(3, 2, "A", 0, &store);
        ASSERT_TRUE(resumed.isLoaded());
        EXPECT_TRUE(resumed.redo());
        EXPECT_EQ(Rows(resumed), (std::vector<std::string>{"##.", "..x"})) << "kept across leaving";
        EXPECT_FALSE(resumed.redo());
        // Redo must also put back the action's marker, or this restore would take back the boxes
        // too.
        EXPECT_TRUE(resumed.loadState()) << "a redone action is one action to take back";
        EXPECT_EQ(Rows(resumed), (std::vector<std::string>{"##.", "..."}));
        // The restore above made the cross redoable again, so there is something for this change
        // to forget.
        resumed.set(2, 0, State::Box);
        EXPECT_FALSE(resumed.canRedo()) << "a new change forgets what could be redone";
        EXPECT_TRUE(storedRecord().redo_queue.empty());
    }
}

}  // namespace

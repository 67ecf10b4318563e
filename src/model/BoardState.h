#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Board.h"
#include "model/PazzleData.h"
#include "model/PazzleRecordWriter.h"

class PazzleStore;

// The player's grid of one puzzle: cell changes with an undo history, snapshot markers that group
// the changes of one player action, and the in-progress record written after every change so that
// leaving the app loses nothing.
class BoardState : public Board {
public:
    using UndoAction = ::UndoAction;
    using PazzleData = ::PazzleData;
    using PazzleChange = ::PazzleChange;

    // Holds back record writes while it lives. The record is written once when the outermost batch
    // ends, or before an operation that changes cells without writing, so that the stored record is
    // always the one that writing after every change would have left.
    class WriteBatch {
    public:
        explicit WriteBatch(BoardState& state);
        ~WriteBatch() noexcept(false);
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;

    private:
        BoardState& m_state;
        int m_uncaught;
    };

    // An empty grid for the named crest and stage, resumed from the record in store when it belongs
    // to them. Without a store (a practice grid) it neither resumes, writes nor deletes a record.
    BoardState(int width, int height, std::string kamonName, int stageId, PazzleStore* store);

    // Sets one cell, recording the change and writing the record; no change when it already has state.
    // A change forgets what could be redone.
    void set(int x, int y, State state);
    // Reverts the newest change and returns its cell; (0, 0) and no change when there is none.
    CellPosition undo();
    // Marks a snapshot at the current size of the history.
    void saveState();
    // Restores the newest snapshot; false when there is none. The changes it takes back can be redone
    // as one action.
    bool loadState();
    // Does the newest action taken back by loadState again, as one action; false when there is none.
    bool redo();
    bool canRedo() const { return !m_redo_groups.empty(); }
    // Where the play time comes from when the record is written, and the time the resumed record held.
    void setElapsedSource(std::function<std::int32_t()> source) { m_elapsed_source = std::move(source); }
    std::int32_t storedElapsedSeconds() const { return m_stored_elapsed; }
    // Writes the whole record now, replacing the changes stored after it (the time moves on
    // without a change; the game is quiet), when there is a history to keep.
    void writeTime();
    // How many changes are stored after the whole record (each move writes one).
    std::int32_t storedChanges() const { return m_writer.storedChanges(); }
    // The number of changes since the newest snapshot.
    int currentStateAge() const;
    // Where the newest step that changed something began: the first cell it changed (the player's own,
    // before any cross the rules added); nothing without one.
    std::optional<CellPosition> lastStepCell() const;
    bool isSaved() const { return !m_saved_states.empty(); }
    int boxCount() const { return m_box_count; }
    bool isLoaded() const { return m_isLoaded; }

    // Every cell equal to prev becomes next, outside the history and without writing.
    void replace(State prev, State next);
    // Copies board's cells, then crosses every undecided cell; outside the history and without writing.
    void solve(const Board& board);
    // The box count rule for one cell going from prev to next.
    void updateBoxCount(State prev, State next);

    // Writes the in-progress record (or, inside a WriteBatch, marks it to be written).
    void updatePazzleData();
    // Resumes from the stored record when it belongs to this puzzle and fits the grid.
    bool loadPazzleData();
    // Deletes the stored record.
    void deletePazzleData();

    // Why record cannot be resumed on this grid, or nothing when it fits.
    std::optional<std::string> misfit(const PazzleData& record) const { return record.MisfitFor(m_width, m_height); }

    // The cells written since the last call, each with the state it had before its first write
    // (in the order first written); cells written back to what they were are among them.
    std::vector<std::pair<int, State>> takeTouched();

    const std::string& kamonName() const { return m_kamonName; }
    int stageId() const { return m_stageId; }
    const std::vector<UndoAction>& undoQueue() const { return m_undo_queue; }
    const std::vector<std::int32_t>& savedStates() const { return m_saved_states; }
    const std::vector<UndoAction>& redoQueue() const { return m_redo_queue; }

private:
    // Sets the cell at index i to next, noting what it was.
    void write(int i, State next);
    PazzleLists lists() const;
    void noteShrunk();
    void flushPendingWrite();

    std::vector<UndoAction> m_undo_queue;      // newest at the back
    std::vector<std::int32_t> m_saved_states;  // newest at the back
    std::vector<UndoAction> m_redo_queue;      // the action to redo first at the back
    std::vector<std::int32_t> m_redo_groups;   // cells of each action to redo, in the same order
    std::function<std::int32_t()> m_elapsed_source;
    std::int32_t m_stored_elapsed = 0;
    std::int32_t m_box_count = 0;
    bool m_isLoaded = false;
    std::string m_kamonName;
    std::int32_t m_stageId;

    int m_batch_depth = 0;
    bool m_write_pending = false;
    PazzleRecordWriter m_writer;
    std::vector<std::pair<int, State>> m_touched;
    std::vector<bool> m_touchedCell;  // per cell: in m_touched
};

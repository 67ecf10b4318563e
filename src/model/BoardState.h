#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "model/Board.h"

// The player's grid of one puzzle: cell changes with an undo history, snapshot markers that group
// the changes of one player action, and the in-progress record written after every change so that
// leaving the app loses nothing.
class BoardState : public Board {
public:
    // One cell change: the cell and the state it had before.
    struct UndoAction {
        std::int32_t x = 0;
        std::int32_t y = 0;
        State state = State::Nothing;

        static void Fields(auto& self, auto&& field) {
            field("x", self.x);
            field("y", self.y);
            field("state", self.state);
        }
        friend bool operator==(const UndoAction&, const UndoAction&) = default;
    };

    // The in-progress record: the grid with its history, for the crest and stage it belongs to. The
    // redo history and the time are missing from records of older versions: nothing to redo, no time.
    struct PazzleData {
        std::string version;
        std::string kamonName;
        std::int32_t stageId = 0;
        std::vector<UndoAction> undo_queue;    // oldest first
        std::vector<std::int32_t> saved_states;  // oldest (smallest) first
        std::vector<State> state;              // index x + y * width
        std::int32_t box_count = 0;
        // The actions taken back, to do again: each the cells it sets and the state it sets them to,
        // in the order they are set; the action to redo first is the last one. redo_groups holds each
        // action's number of cells, in the same order.
        std::vector<UndoAction> redo_queue;
        std::vector<std::int32_t> redo_groups;
        std::int32_t elapsed_seconds = 0;  // the play time so far, penalties included

        static void Fields(auto& self, auto&& field) {
            field("version", self.version);
            field("kamonName", self.kamonName);
            field("stageId", self.stageId);
            field("undo_queue", self.undo_queue);
            field("saved_states", self.saved_states);
            field("state", self.state);
            field("box_count", self.box_count);
            field("redo_queue", self.redo_queue);
            field("redo_groups", self.redo_groups);
            field("elapsed_seconds", self.elapsed_seconds, engine::json::Range{0, std::numeric_limits<std::int32_t>::max()});
        }
    };

    // What one write changed in the in-progress record, stored after it: each list cut back to its
    // first *_keep items and then the *_add items appended, the cells that changed (pairs of index
    // and state), the box count and the play time.
    struct PazzleChange {
        std::int32_t undo_keep = 0;
        std::vector<UndoAction> undo_add;
        std::int32_t saved_keep = 0;
        std::vector<std::int32_t> saved_add;
        std::int32_t redo_keep = 0;
        std::vector<UndoAction> redo_add;
        std::int32_t groups_keep = 0;
        std::vector<std::int32_t> groups_add;
        std::vector<std::int32_t> cells;
        std::int32_t box_count = 0;
        std::int32_t elapsed_seconds = 0;

        static void Fields(auto& self, auto&& field) {
            constexpr engine::json::Range sizes{0, std::numeric_limits<std::int32_t>::max()};
            field("undo_keep", self.undo_keep, sizes);
            field("undo_add", self.undo_add);
            field("saved_keep", self.saved_keep, sizes);
            field("saved_add", self.saved_add);
            field("redo_keep", self.redo_keep, sizes);
            field("redo_add", self.redo_add);
            field("groups_keep", self.groups_keep, sizes);
            field("groups_add", self.groups_add);
            field("cells", self.cells);
            field("box_count", self.box_count);
            field("elapsed_seconds", self.elapsed_seconds, sizes);
        }
        // Makes the change on record; false, and record as it was, when it does not fit.
        bool ApplyTo(PazzleData& record) const;
    };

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

    // An empty grid for the named crest and stage, resumed from the stored record when it belongs to them.
    // Unstored (a practice grid), it neither resumes, writes nor deletes the in-progress record.
    BoardState(int width, int height, std::string kamonName, int stageId, bool stored = true);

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
    std::int32_t storedChanges() const { return m_journal; }
    // The number of changes since the newest snapshot.
    int currentStateAge() const;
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
    std::optional<std::string> misfit(const PazzleData& record) const;

    const std::string& kamonName() const { return m_kamonName; }
    int stageId() const { return m_stageId; }
    const std::vector<UndoAction>& undoQueue() const { return m_undo_queue; }
    const std::vector<std::int32_t>& savedStates() const { return m_saved_states; }
    const std::vector<UndoAction>& redoQueue() const { return m_redo_queue; }

private:
    void writePazzleData();
    void writeWholeRecord();
    void appendChange();
    void markWritten();
    // Notes the lists' sizes after one shrank: a change keeps only what was never taken away.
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
    bool m_stored = true;
    std::string m_kamonName;
    std::int32_t m_stageId;

    int m_batch_depth = 0;
    bool m_write_pending = false;
    PazzleData m_record;  // the last whole record written
    // What is stored: whether a whole record of this grid is, the changes stored after it, and
    // the lists' least sizes and the cells since the last write.
    bool m_whole_written = false;
    std::int32_t m_journal = 0;
    std::size_t m_undo_low = 0;
    std::size_t m_saved_low = 0;
    std::size_t m_redo_low = 0;
    std::size_t m_groups_low = 0;
    std::vector<State> m_written_state;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

    // The in-progress record: the grid with its history, for the crest and stage it belongs to.
    struct PazzleData {
        std::string version;
        std::string kamonName;
        std::int32_t stageId = 0;
        std::vector<UndoAction> undo_queue;    // oldest first
        std::vector<std::int32_t> saved_states;  // oldest (smallest) first
        std::vector<State> state;              // index x + y * width
        std::int32_t box_count = 0;

        static void Fields(auto& self, auto&& field) {
            field("version", self.version);
            field("kamonName", self.kamonName);
            field("stageId", self.stageId);
            field("undo_queue", self.undo_queue);
            field("saved_states", self.saved_states);
            field("state", self.state);
            field("box_count", self.box_count);
        }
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
    BoardState(int width, int height, std::string kamonName, int stageId);

    // Sets one cell, recording the change and writing the record; no change when it already has state.
    void set(int x, int y, State state);
    // Reverts the newest change and returns its cell; (0, 0) and no change when there is none.
    CellPosition undo();
    // Marks a snapshot at the current size of the history.
    void saveState();
    // Restores the newest snapshot; false when there is none.
    bool loadState();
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

private:
    void writePazzleData();
    void flushPendingWrite();

    std::vector<UndoAction> m_undo_queue;      // newest at the back
    std::vector<std::int32_t> m_saved_states;  // newest at the back
    std::int32_t m_box_count = 0;
    bool m_isLoaded = false;
    std::string m_kamonName;
    std::int32_t m_stageId;

    int m_batch_depth = 0;
    bool m_write_pending = false;
    PazzleData m_record;  // the last record written
};

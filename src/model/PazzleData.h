#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "model/Board.h"

// The in-progress record of a puzzle and its parts, as they are stored: plain values, mapped to
// JSON by field name.

// One cell change: the cell and the state it had before.
struct UndoAction {
    std::int32_t x = 0;
    std::int32_t y = 0;
    Board::State state = Board::State::Nothing;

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
    std::vector<UndoAction> undo_queue;      // oldest first
    std::vector<std::int32_t> saved_states;  // oldest (smallest) first
    std::vector<Board::State> state;         // index x + y * width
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

    // Why the record cannot be resumed on a grid of width by height, or nothing when it fits.
    std::optional<std::string> MisfitFor(int width, int height) const;
};

// What one write changed in the in-progress record, stored after it: each list cut back to its
// first *_keep items and then the *_add items appended, the cells that changed (pairs of index and
// state), the box count and the play time.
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

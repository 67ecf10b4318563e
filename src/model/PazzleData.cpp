/*
 * Guards the in-progress record where stored data meets it: ApplyTo makes a stored change on the
 * record, and MisfitFor tells whether the result can be played on a given grid. ApplyTo checks
 * just the cut sizes and the cells it writes; items added to the lists go in unchecked. MisfitFor
 * then compares the lists with the grid and with each other, so a record can take a change without
 * complaint and still be refused here.
 */
#include "model/PazzleData.h"

#include <algorithm>

namespace {

bool IsCellState(Board::State state) {
    return state == Board::State::Nothing || state == Board::State::Box || state == Board::State::Cross;
}

bool OnGrid(const UndoAction& action, int width, int height) {
    return action.x >= 0 && action.y >= 0 && action.x < width && action.y < height && IsCellState(action.state);
}

}  // namespace

bool PazzleChange::ApplyTo(PazzleData& record) const {
    // Checked whole first, so that a change that does not fit leaves the record as it was.
    const auto fits = [](const auto& list, std::int32_t keep) {
        return keep >= 0 && static_cast<std::size_t>(keep) <= list.size();
    };
    // A keep equal to the list's size cuts nothing, while a larger one would make resize below
    // fill up with default items. An odd number of cells would leave an index without its state,
    // and the loops read i + 1.
    if (!fits(record.undo_queue, undo_keep) || !fits(record.saved_states, saved_keep) ||
        !fits(record.redo_queue, redo_keep) || !fits(record.redo_groups, groups_keep) || cells.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        if (cells[i] < 0 || static_cast<std::size_t>(cells[i]) >= record.state.size() ||
            !IsCellState(static_cast<Board::State>(cells[i + 1]))) {
            return false;
        }
    }
    // With keep 3, a list of 5 and two added items, the old last two are dropped and the new ones
    // take their places.
    const auto cut = [](auto& list, std::int32_t keep, const auto& added) {
        list.resize(static_cast<std::size_t>(keep));
        list.insert(list.end(), added.begin(), added.end());
    };
    cut(record.undo_queue, undo_keep, undo_add);
    cut(record.saved_states, saved_keep, saved_add);
    cut(record.redo_queue, redo_keep, redo_add);
    cut(record.redo_groups, groups_keep, groups_add);
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        record.state[static_cast<std::size_t>(cells[i])] = static_cast<Board::State>(cells[i + 1]);
    }
    // Taken from the change and not recounted; MisfitFor is what compares it with the cells.
    record.box_count = box_count;
    record.elapsed_seconds = elapsed_seconds;
    return true;
}

// Stops at the first test that fails, so the text names one reason even when several apply.
std::optional<std::string> PazzleData::MisfitFor(int width, int height) const {
    const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (state.size() != cells) {
        return "state has " + std::to_string(state.size()) + " cells, the grid " + std::to_string(cells);
    }
    if (!std::all_of(state.begin(), state.end(), IsCellState)) {
        return std::string("state holds a value that is not a cell state");
    }
    for (const UndoAction& action : undo_queue) {
        if (!OnGrid(action, width, height)) {
            return std::string("undo_queue holds a change outside the grid or of an unknown state");
        }
    }
    // Starting from -1 admits a marker of 0, a step saved before any change. With an undo_queue of
    // 5, the markers 0, 2, 5 pass; 0, 2, 2 and 0, 6 do not.
    std::int32_t previous = -1;
    for (const std::int32_t marker : saved_states) {
        if (marker <= previous || marker > static_cast<std::int32_t>(undo_queue.size())) {
            return std::string("saved_states are not increasing sizes of undo_queue");
        }
        previous = marker;
    }
    // Summed in 64 bits, since a few large 32-bit groups would overflow an int32. Groups of 2 and
    // 3 need a redo_queue of exactly 5.
    std::int64_t redoCells = 0;
    for (const std::int32_t group : redo_groups) {
        if (group <= 0) {
            return std::string("redo_groups holds an action of no cells");
        }
        redoCells += group;
    }
    if (redoCells != static_cast<std::int64_t>(redo_queue.size())) {
        return "redo_groups count " + std::to_string(redoCells) + " cells, redo_queue holds " +
               std::to_string(redo_queue.size());
    }
    for (const UndoAction& action : redo_queue) {
        if (!OnGrid(action, width, height)) {
            return std::string("redo_queue holds a change outside the grid or of an unknown state");
        }
    }
    const auto boxes = std::count(state.begin(), state.end(), Board::State::Box);
    if (boxes != box_count) {
        return "box_count is " + std::to_string(box_count) + " but state has " + std::to_string(boxes) + " boxes";
    }
    return std::nullopt;
}

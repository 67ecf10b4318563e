/*
 * Holds a puzzle grid whose changes can be taken back and done again, and hands its contents to
 * m_writer for storing. Each change pushes the cell's former state on m_undo_queue, and a snapshot
 * is just the length of that queue. loadState undoes down to the newest such length and moves the
 * cells to the redo lists, from which redo takes them back. Storing goes through updatePazzleData,
 * which writes at once or leaves a flag for the outermost WriteBatch to flush.
 */
#include "model/BoardState.h"

#include <exception>

// The count of exceptions in flight is kept so that the destructor can tell a failure begun during
// the batch from one already under way.
BoardState::WriteBatch::WriteBatch(BoardState& state) : m_state(state), m_uncaught(std::uncaught_exceptions()) {
    ++m_state.m_batch_depth;
}

BoardState::WriteBatch::~WriteBatch() noexcept(false) {
    // Only the outermost batch writes: with two nested, the inner one takes the depth from 2 to 1
    // and returns.
    if (--m_state.m_batch_depth > 0) {
        return;
    }
    if (std::uncaught_exceptions() > m_uncaught) {
        // Already failing: keep what was changed before the failure, but do not throw a second time.
        try {
            m_state.flushPendingWrite();
        } catch (...) {
        }
        return;
    }
    m_state.flushPendingWrite();
}

BoardState::BoardState(int width, int height, std::string kamonName, int stageId, PazzleStore* store)
    : Board(width, height), m_kamonName(std::move(kamonName)), m_stageId(stageId), m_writer(store) {
    m_touchedCell.assign(m_state.size(), false);
    m_isLoaded = m_writer.stores() && loadPazzleData();
}

void BoardState::write(int i, State next) {
    State& cell = m_state[static_cast<std::size_t>(i)];
    // Only the first write since takeTouched is noted: a cell going Nothing, Box, Cross leaves one
    // entry holding Nothing.
    if (!m_touchedCell[static_cast<std::size_t>(i)]) {
        m_touchedCell[static_cast<std::size_t>(i)] = true;
        m_touched.emplace_back(i, cell);
    }
    // Must run before the cell is overwritten, as the count depends on both the old and the new
    // state.
    updateBoxCount(cell, next);
    cell = next;
}

std::vector<std::pair<int, Board::State>> BoardState::takeTouched() {
    for (const auto& [i, was] : m_touched) {
        m_touchedCell[static_cast<std::size_t>(i)] = false;
    }
    return std::exchange(m_touched, {});
}

// Called after a list is shortened and before it grows again; a pop followed by a push would
// otherwise leave the length as it was.
void BoardState::noteShrunk() {
    m_writer.NoteShrunk(m_undo_queue.size(), m_saved_states.size(), m_redo_queue.size(), m_redo_groups.size());
}

PazzleLists BoardState::lists() const {
    return {m_kamonName,    m_stageId,       m_undo_queue, m_saved_states,
            m_redo_queue,   m_redo_groups,   m_state,      m_box_count,
            m_elapsed_source ? m_elapsed_source() : m_stored_elapsed};
}

void BoardState::set(int x, int y, State state) {
    assertInbounds(x, y);
    const int i = xy_to_i(x, y);
    const State before = m_state[static_cast<std::size_t>(i)];
    // Leaving here also keeps the redo lists, since nothing has changed.
    if (before == state) {
        return;
    }
    m_redo_queue.clear();
    m_redo_groups.clear();
    noteShrunk();
    m_undo_queue.push_back(UndoAction{x, y, before});
    write(i, state);
    updatePazzleData();
}

CellPosition BoardState::undo() {
    if (m_undo_queue.empty()) {
        return {0, 0};
    }
    const UndoAction action = m_undo_queue.back();
    m_undo_queue.pop_back();
    write(xy_to_i(action.x, action.y), action.state);
    // A marker beyond the end of the history is dropped: with marker 5, going from 6 to 5 actions
    // keeps it, and going to 4 removes it.
    if (!m_saved_states.empty() && static_cast<std::int32_t>(m_undo_queue.size()) < m_saved_states.back()) {
        m_saved_states.pop_back();
    }
    noteShrunk();
    return {action.x, action.y};
}

void BoardState::saveState() {
    const auto size = static_cast<std::int32_t>(m_undo_queue.size());
    // Two snapshots without a change between them share one marker, so no step is empty when the
    // next loadState runs.
    if (m_saved_states.empty() || m_saved_states.back() != size) {
        m_saved_states.push_back(size);
    }
}

bool BoardState::loadState() {
    if (m_saved_states.empty()) {
        return false;
    }
    const std::int32_t marker = m_saved_states.back();
    m_saved_states.pop_back();
    noteShrunk();
    // The cells as they are before each is taken back, newest first; redone oldest first.
    std::vector<UndoAction> again;
    // With 7 actions and marker 4, three are undone and become one redo group of 3. With none to
    // undo, no group is added, yet the result is still true.
    while (static_cast<std::int32_t>(m_undo_queue.size()) > marker) {
        const UndoAction& newest = m_undo_queue.back();
        again.push_back({newest.x, newest.y, get(newest.x, newest.y)});
        undo();
    }
    if (!again.empty()) {
        m_redo_queue.insert(m_redo_queue.end(), again.rbegin(), again.rend());
        m_redo_groups.push_back(static_cast<std::int32_t>(again.size()));
    }
    updatePazzleData();
    return true;
}

bool BoardState::redo() {
    if (m_redo_groups.empty()) {
        return false;
    }
    const auto count = static_cast<std::size_t>(m_redo_groups.back());
    m_redo_groups.pop_back();
    // The steps are copied out before the resize discards them: a queue of 5 with a last group of
    // 3 gives up its last 3 and keeps 2.
    std::vector<UndoAction> steps(m_redo_queue.end() - static_cast<std::ptrdiff_t>(count), m_redo_queue.end());
    m_redo_queue.resize(m_redo_queue.size() - count);
    noteShrunk();
    // Set outside set(), which would forget the rest of what can be redone.
    saveState();
    for (const UndoAction& step : steps) {
        const int i = xy_to_i(step.x, step.y);
        const State cell = m_state[static_cast<std::size_t>(i)];
        if (cell == step.state) {
            continue;
        }
        m_undo_queue.push_back(UndoAction{step.x, step.y, cell});
        write(i, step.state);
    }
    updatePazzleData();
    return true;
}

void BoardState::writeTime() {
    // A grid neither changed nor resumed is not stored.
    if (!m_undo_queue.empty() || m_isLoaded) {
        flushPendingWrite();
        if (m_batch_depth == 0) {
            m_writer.WriteWhole(lists());
        } else {
            updatePazzleData();
        }
    }
}

int BoardState::currentStateAge() const {
    const auto size = static_cast<int>(m_undo_queue.size());
    return m_saved_states.empty() ? size : size - m_saved_states.back();
}

std::optional<CellPosition> BoardState::lastStepCell() const {
    // A marker is the index of the first action after its snapshot. One equal to the history
    // length has no action yet, so the search moves to an older one: markers 0 and 4 with 4
    // actions give the cell of action 0.
    for (auto marker = m_saved_states.rbegin(); marker != m_saved_states.rend(); ++marker) {
        if (*marker >= 0 && static_cast<std::size_t>(*marker) < m_undo_queue.size()) {
            const UndoAction& first = m_undo_queue[static_cast<std::size_t>(*marker)];
            return CellPosition{first.x, first.y};
        }
    }
    return std::nullopt;
}

void BoardState::replace(State prev, State next) {
    // A pending record is written first, so that it does not take in cells changed outside the
    // history.
    flushPendingWrite();
    for (int i = 0; i < m_size; ++i) {
        if (m_state[static_cast<std::size_t>(i)] == prev) {
            // The box count stays: its callers only turn Nothing into Cross.
            State& cell = m_state[static_cast<std::size_t>(i)];
            if (!m_touchedCell[static_cast<std::size_t>(i)]) {
                m_touchedCell[static_cast<std::size_t>(i)] = true;
                m_touched.emplace_back(i, cell);
            }
            cell = next;
        }
    }
}

void BoardState::solve(const Board& board) {
    flushPendingWrite();
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            write(xy_to_i(x, y), board.get(x, y));
        }
    }
    replace(State::Nothing, State::Cross);
}

void BoardState::updateBoxCount(State prev, State next) {
    if (next != State::Box && prev == State::Box) {
        --m_box_count;
    } else if (next == State::Box && prev != State::Box) {
        ++m_box_count;
    }
}

void BoardState::updatePazzleData() {
    if (m_batch_depth > 0) {
        m_write_pending = true;
        return;
    }
    m_writer.Write(lists());
}

void BoardState::flushPendingWrite() {
    if (m_write_pending) {
        m_write_pending = false;
        m_writer.Write(lists());
    }
}

bool BoardState::loadPazzleData() {
    std::optional<PazzleData> record = m_writer.Load();
    // A record of another puzzle is left as it is; only one that names this puzzle but does not
    // fit is set aside.
    if (!record || record->kamonName != m_kamonName || record->stageId != m_stageId) {
        return false;
    }
    if (const auto reason = misfit(*record)) {
        m_writer.SetAside(*reason);
        return false;
    }
    m_undo_queue = std::move(record->undo_queue);
    m_saved_states = std::move(record->saved_states);
    m_state = std::move(record->state);
    m_box_count = record->box_count;
    m_redo_queue = std::move(record->redo_queue);
    m_redo_groups = std::move(record->redo_groups);
    m_stored_elapsed = record->elapsed_seconds;
    // Comes after the moves because lists() reads the members just filled.
    m_writer.Resumed(lists());
    return true;
}

void BoardState::deletePazzleData() {
    // Clears the pending flag as well, so that the end of an open batch does not write the record
    // back after it is deleted.
    flushPendingWrite();
    m_writer.Delete();
}

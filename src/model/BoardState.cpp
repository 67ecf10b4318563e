/*
 * Applies, undoes and redoes cell changes on a puzzle grid and keeps a stored record in step. A
 * caller marks the start of an action with saveState; loadState takes back everything after that
 * marker and makes it one redo group, which redo plays again. Writes pass through
 * updatePazzleData, which a WriteBatch postpones, and after one whole record they append only
 * differences. Those differences rely on noteShrunk, so code that shortens a list must call it
 * before anything is pushed.
 */
#include "model/BoardState.h"

#include <algorithm>
#include <exception>

#include "model/StateIO.h"

namespace {
bool IsCellState(Board::State state) {
    return state == Board::State::Nothing || state == Board::State::Box || state == Board::State::Cross;
}
}  // namespace

// The count of exceptions in flight lets the destructor tell a failure inside this batch from one
// already unwinding when the batch was made.
BoardState::WriteBatch::WriteBatch(BoardState& state) : m_state(state), m_uncaught(std::uncaught_exceptions()) {
    ++m_state.m_batch_depth;
}

// With two nested batches the inner end takes the depth from 2 to 1 and writes nothing; the outer
// one reaches 0 and flushes.
BoardState::WriteBatch::~WriteBatch() noexcept(false) {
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

BoardState::BoardState(int width, int height, std::string kamonName, int stageId, bool stored)
    : Board(width, height), m_kamonName(std::move(kamonName)), m_stageId(stageId), m_stored(stored) {
    // Loading waits for the body because it compares the crest and stage, and m_isLoaded is
    // declared, hence initialized, before both.
    m_isLoaded = m_stored && loadPazzleData();
}

void BoardState::set(int x, int y, State state) {
    assertInbounds(x, y);
    State& cell = m_state[static_cast<size_t>(xy_to_i(x, y))];
    // Returning before the clears means that repeating a cell's state leaves the redo history
    // intact.
    if (cell == state) {
        return;
    }
    m_redo_queue.clear();
    m_redo_groups.clear();
    noteShrunk();
    m_undo_queue.push_back(UndoAction{x, y, cell});
    updateBoxCount(cell, state);
    cell = state;
    updatePazzleData();
}

// Neither writes nor feeds the redo history; loadState does both once it has undone a whole group.
CellPosition BoardState::undo() {
    if (m_undo_queue.empty()) {
        return {0, 0};
    }
    const UndoAction action = m_undo_queue.back();
    m_undo_queue.pop_back();
    State& cell = m_state[static_cast<size_t>(xy_to_i(action.x, action.y))];
    updateBoxCount(cell, action.state);
    cell = action.state;
    // With markers 2 and 3, going from 3 changes to 2 drops marker 3 and keeps 2. A marker beyond
    // the history would make misfit refuse the record.
    if (!m_saved_states.empty() && static_cast<std::int32_t>(m_undo_queue.size()) < m_saved_states.back()) {
        m_saved_states.pop_back();
    }
    noteShrunk();
    return {action.x, action.y};
}

// Skipping an equal size keeps the markers strictly increasing, as misfit demands. Nothing is
// written here; the marker goes out with the next write.
void BoardState::saveState() {
    const auto size = static_cast<std::int32_t>(m_undo_queue.size());
    if (m_saved_states.empty() || m_saved_states.back() != size) {
        m_saved_states.push_back(size);
    }
}

// With 7 changes and the newest marker at 4, changes 7, 6 and 5 are undone and become one redo
// group of 3. With the marker at 7 no group is added, since misfit refuses an empty one, yet the
// marker is spent and the result is true.
bool BoardState::loadState() {
    if (m_saved_states.empty()) {
        return false;
    }
    const std::int32_t marker = m_saved_states.back();
    m_saved_states.pop_back();
    noteShrunk();
    // The cells as they are before each is taken back, newest first; redone oldest first.
    std::vector<UndoAction> again;
    while (static_cast<std::int32_t>(m_undo_queue.size()) > marker) {
        const UndoAction& newest = m_undo_queue.back();
        again.push_back({newest.x, newest.y, get(newest.x, newest.y)});
        undo();
    }
    if (!again.empty()) {
        // Reversed so that a cell changed twice, to Box and then to Cross, is redone in that order
        // and ends as Cross.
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
    std::vector<UndoAction> steps(m_redo_queue.end() - static_cast<std::ptrdiff_t>(count), m_redo_queue.end());
    m_redo_queue.resize(m_redo_queue.size() - count);
    noteShrunk();
    // Set outside set(), which would forget the rest of what can be redone.
    saveState();
    for (const UndoAction& step : steps) {
        State& cell = m_state[static_cast<size_t>(xy_to_i(step.x, step.y))];
        if (cell == step.state) {
            continue;
        }
        m_undo_queue.push_back(UndoAction{step.x, step.y, cell});
        updateBoxCount(cell, step.state);
        cell = step.state;
    }
    updatePazzleData();
    return true;
}

// A pending change goes out first, even inside a batch. The whole record follows, or inside a
// batch is replaced by a write marked for its end. An untouched new grid writes nothing.
void BoardState::writeTime() {
    if (!m_undo_queue.empty() || m_isLoaded) {
        flushPendingWrite();
        if (m_stored && m_batch_depth == 0) {
            writeWholeRecord();
        } else {
            updatePazzleData();
        }
    }
}

// These marks tell how much of each stored list is still its unaltered beginning. With 10 changes
// stored, undoing to 7 and adding 2 gives size 9, but only the first 7 match the store; the size
// alone would hide the new entries.
void BoardState::noteShrunk() {
    m_undo_low = std::min(m_undo_low, m_undo_queue.size());
    m_saved_low = std::min(m_saved_low, m_saved_states.size());
    m_redo_low = std::min(m_redo_low, m_redo_queue.size());
    m_groups_low = std::min(m_groups_low, m_redo_groups.size());
}

void BoardState::markWritten() {
    m_undo_low = m_undo_queue.size();
    m_saved_low = m_saved_states.size();
    m_redo_low = m_redo_queue.size();
    m_groups_low = m_redo_groups.size();
    m_written_state = m_state;
}

int BoardState::currentStateAge() const {
    const auto size = static_cast<int>(m_undo_queue.size());
    return m_saved_states.empty() ? size : size - m_saved_states.back();
}

// The flush comes first so that a postponed write records the grid before this replacement. The
// box count is left alone, which suits solve, where neither state is Box.
void BoardState::replace(State prev, State next) {
    flushPendingWrite();
    std::replace(m_state.begin(), m_state.end(), prev, next);
}

void BoardState::solve(const Board& board) {
    flushPendingWrite();
    m_box_count = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const State state = board.get(x, y);
            m_state[static_cast<size_t>(xy_to_i(x, y))] = state;
            if (state == State::Box) {
                ++m_box_count;
            }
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
    writePazzleData();
}

void BoardState::flushPendingWrite() {
    if (m_write_pending) {
        m_write_pending = false;
        writePazzleData();
    }
}

// A change is stored after the whole record, in a write that does not grow with the history; the
// whole record is written first, and again when the game is quiet (writeTime).
void BoardState::writePazzleData() {
    if (!m_stored) {
        return;
    }
    if (m_whole_written) {
        appendChange();
    } else {
        writeWholeRecord();
    }
}

void BoardState::appendChange() {
    PazzleChange change;
    const auto tail = [](const auto& list, std::size_t keep, std::int32_t& kept, auto& added) {
        kept = static_cast<std::int32_t>(keep);
        added.assign(list.begin() + static_cast<std::ptrdiff_t>(keep), list.end());
    };
    tail(m_undo_queue, m_undo_low, change.undo_keep, change.undo_add);
    tail(m_saved_states, m_saved_low, change.saved_keep, change.saved_add);
    tail(m_redo_queue, m_redo_low, change.redo_keep, change.redo_add);
    tail(m_redo_groups, m_groups_low, change.groups_keep, change.groups_add);
    // Cells are compared with those last written, so one changed and changed back inside a batch
    // adds nothing. Cell 12 turned to Box adds the pair 12, 1.
    for (std::size_t i = 0; i < m_state.size(); ++i) {
        if (i >= m_written_state.size() || m_state[i] != m_written_state[i]) {
            change.cells.push_back(static_cast<std::int32_t>(i));
            change.cells.push_back(static_cast<std::int32_t>(m_state[i]));
        }
    }
    change.box_count = m_box_count;
    change.elapsed_seconds = m_elapsed_source ? m_elapsed_source() : m_stored_elapsed;
    // Changes are numbered from 1 after each whole record. If the append throws, the counter and
    // the marks stay put, so the next write carries this change as well.
    StateIO::AppendPazzleChange(m_journal + 1, change);
    ++m_journal;
    markWritten();
}

void BoardState::writeWholeRecord() {
    // Filled in place so that a long history is copied into storage it already has.
    PazzleData& record = m_record;
    record.kamonName = m_kamonName;
    record.stageId = m_stageId;
    record.undo_queue = m_undo_queue;
    record.saved_states = m_saved_states;
    record.state = m_state;
    record.box_count = m_box_count;
    record.redo_queue = m_redo_queue;
    record.redo_groups = m_redo_groups;
    record.elapsed_seconds = m_elapsed_source ? m_elapsed_source() : m_stored_elapsed;
    StateIO::UpdatePazzleData(record);
    m_whole_written = true;
    m_journal = 0;
    markWritten();
}

// A record of another puzzle is only passed over, while one of this puzzle that does not fit is
// set aside with the reason. Members are replaced after both checks.
bool BoardState::loadPazzleData() {
    std::int32_t changes = 0;
    auto record = StateIO::LoadPazzleData(&changes);
    if (!record || record->kamonName != m_kamonName || record->stageId != m_stageId) {
        return false;
    }
    if (const auto reason = misfit(*record)) {
        StateIO::SetAsidePazzleData(*reason);
        return false;
    }
    m_undo_queue = std::move(record->undo_queue);
    m_saved_states = std::move(record->saved_states);
    m_state = std::move(record->state);
    m_box_count = record->box_count;
    m_redo_queue = std::move(record->redo_queue);
    m_redo_groups = std::move(record->redo_groups);
    m_stored_elapsed = record->elapsed_seconds;
    m_whole_written = true;
    m_journal = changes;
    markWritten();
    return true;
}

// Flushing first lowers the pending flag, so the end of an open batch cannot write the deleted
// record back. The next change then starts with a whole record.
void BoardState::deletePazzleData() {
    flushPendingWrite();
    if (m_stored) {
        StateIO::DeletePazzleData();
        m_whole_written = false;
        m_journal = 0;
    }
}

bool BoardState::PazzleChange::ApplyTo(PazzleData& record) const {
    // Checked whole first, so that a change that does not fit leaves the record as it was.
    const auto fits = [](const auto& list, std::int32_t keep) {
        return keep >= 0 && static_cast<std::size_t>(keep) <= list.size();
    };
    if (!fits(record.undo_queue, undo_keep) || !fits(record.saved_states, saved_keep) ||
        !fits(record.redo_queue, redo_keep) || !fits(record.redo_groups, groups_keep) || cells.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        if (cells[i] < 0 || static_cast<std::size_t>(cells[i]) >= record.state.size() ||
            !IsCellState(static_cast<State>(cells[i + 1]))) {
            return false;
        }
    }
    // keep is at most the list's length by now, so resize only shortens: 10 entries with keep 7
    // and 2 added become 9.
    const auto cut = [](auto& list, std::int32_t keep, const auto& added) {
        list.resize(static_cast<std::size_t>(keep));
        list.insert(list.end(), added.begin(), added.end());
    };
    cut(record.undo_queue, undo_keep, undo_add);
    cut(record.saved_states, saved_keep, saved_add);
    cut(record.redo_queue, redo_keep, redo_add);
    cut(record.redo_groups, groups_keep, groups_add);
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        record.state[static_cast<std::size_t>(cells[i])] = static_cast<State>(cells[i + 1]);
    }
    record.box_count = box_count;
    record.elapsed_seconds = elapsed_seconds;
    return true;
}

// Gives the first mismatch found. The lists are also checked against each other, because undo,
// loadState and redo index and cut by these values without testing them again.
std::optional<std::string> BoardState::misfit(const PazzleData& record) const {
    if (record.state.size() != m_state.size()) {
        return "state has " + std::to_string(record.state.size()) + " cells, the grid " +
               std::to_string(m_state.size());
    }
    if (!std::all_of(record.state.begin(), record.state.end(), IsCellState)) {
        return std::string("state holds a value that is not a cell state");
    }
    for (const UndoAction& action : record.undo_queue) {
        if (outOfBounds(action.x, action.y) || !IsCellState(action.state)) {
            return std::string("undo_queue holds a change outside the grid or of an unknown state");
        }
    }
    // Starting at -1 admits a marker of 0, taken before the first change. With 7 changes, markers
    // 0, 3, 7 pass and 3, 3 do not.
    std::int32_t previous = -1;
    for (const std::int32_t marker : record.saved_states) {
        if (marker <= previous || marker > static_cast<std::int32_t>(record.undo_queue.size())) {
            return std::string("saved_states are not increasing sizes of undo_queue");
        }
        previous = marker;
    }
    // Summed in 64 bits so that large stored group sizes do not overflow before the comparison.
    std::int64_t redoCells = 0;
    for (const std::int32_t group : record.redo_groups) {
        if (group <= 0) {
            return std::string("redo_groups holds an action of no cells");
        }
        redoCells += group;
    }
    if (redoCells != static_cast<std::int64_t>(record.redo_queue.size())) {
        return "redo_groups count " + std::to_string(redoCells) + " cells, redo_queue holds " +
               std::to_string(record.redo_queue.size());
    }
    for (const UndoAction& action : record.redo_queue) {
        if (outOfBounds(action.x, action.y) || !IsCellState(action.state)) {
            return std::string("redo_queue holds a change outside the grid or of an unknown state");
        }
    }
    const auto boxes = std::count(record.state.begin(), record.state.end(), State::Box);
    if (boxes != record.box_count) {
        return "box_count is " + std::to_string(record.box_count) + " but state has " + std::to_string(boxes) +
               " boxes";
    }
    return std::nullopt;
}

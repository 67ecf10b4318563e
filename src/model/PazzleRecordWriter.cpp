/*
 * Keeps a stored record in step with a grid by sending, after one whole record, just the
 * difference from the last write. For that it remembers the smallest size each list has had since
 * then and a copy of the cells. Write, WriteWhole and Resumed end in MarkWritten, which starts
 * this memory afresh. Whoever shortens a list must call NoteShrunk before the next Write, or
 * replaced items go unnoticed.
 */
#include "model/PazzleRecordWriter.h"

#include <algorithm>

#include "model/PazzleStore.h"

void PazzleRecordWriter::Write(const PazzleLists& lists) {
    if (m_store == nullptr) {
        return;
    }
    if (!m_whole_written) {
        WriteWhole(lists);
        return;
    }
    PazzleChange change;
    // An undo list written at 10 items, cut to 7 and grown to 9 gives keep 7 and adds items 7 and
    // 8. Without the low mark, keep would be 10, past the end of the list.
    const auto tail = [](const auto& list, std::size_t keep, std::int32_t& kept, auto& added) {
        kept = static_cast<std::int32_t>(keep);
        added.assign(list.begin() + static_cast<std::ptrdiff_t>(keep), list.end());
    };
    tail(lists.undo_queue, m_undo_low, change.undo_keep, change.undo_add);
    tail(lists.saved_states, m_saved_low, change.saved_keep, change.saved_add);
    tail(lists.redo_queue, m_redo_low, change.redo_keep, change.redo_add);
    tail(lists.redo_groups, m_groups_low, change.groups_keep, change.groups_add);
    // Cells are compared with the copy, so one that changed and changed back costs nothing.
    for (std::size_t i = 0; i < lists.state.size(); ++i) {
        if (i >= m_written_state.size() || lists.state[i] != m_written_state[i]) {
            change.cells.push_back(static_cast<std::int32_t>(i));
            change.cells.push_back(static_cast<std::int32_t>(lists.state[i]));
        }
    }
    change.box_count = lists.box_count;
    change.elapsed_seconds = lists.elapsed_seconds;
    m_store->AppendChange(m_journal + 1, change);
    // Counted after the store has taken the change: if that call throws, the next Write uses the
    // same index and covers both differences.
    ++m_journal;
    MarkWritten(lists);
}

void PazzleRecordWriter::WriteWhole(const PazzleLists& lists) {
    if (m_store == nullptr) {
        return;
    }
    // Filled in place, so that a long history is copied into storage it already has.
    PazzleData& record = m_record;
    record.kamonName = lists.kamonName;
    record.stageId = lists.stageId;
    record.undo_queue = lists.undo_queue;
    record.saved_states = lists.saved_states;
    record.state = lists.state;
    record.box_count = lists.box_count;
    record.redo_queue = lists.redo_queue;
    record.redo_groups = lists.redo_groups;
    record.elapsed_seconds = lists.elapsed_seconds;
    m_store->WriteWhole(record);
    m_whole_written = true;
    m_journal = 0;
    MarkWritten(lists);
}

// The minimum counts because a list can shrink and grow repeatedly between writes; sizes of 7, 9
// and 8 leave 7.
void PazzleRecordWriter::NoteShrunk(std::size_t undo, std::size_t saved, std::size_t redo, std::size_t groups) {
    m_undo_low = std::min(m_undo_low, undo);
    m_saved_low = std::min(m_saved_low, saved);
    m_redo_low = std::min(m_redo_low, redo);
    m_groups_low = std::min(m_groups_low, groups);
}

std::optional<PazzleData> PazzleRecordWriter::Load() {
    m_loaded_changes = 0;
    if (m_store == nullptr) {
        return std::nullopt;
    }
    return m_store->Load(m_loaded_changes);
}

// Must follow Load, whose count of changes it takes over: after 4 loaded changes the next Write
// appends number 5.
void PazzleRecordWriter::Resumed(const PazzleLists& lists) {
    m_whole_written = true;
    m_journal = m_loaded_changes;
    MarkWritten(lists);
}

void PazzleRecordWriter::Delete() {
    if (m_store != nullptr) {
        m_store->Delete();
        // Makes the next Write store a whole record; the low marks can stay, as WriteWhole sets
        // them anew.
        m_whole_written = false;
        m_journal = 0;
    }
}

void PazzleRecordWriter::SetAside(std::string_view reason) {
    if (m_store != nullptr) {
        m_store->SetAside(reason);
    }
}

void PazzleRecordWriter::MarkWritten(const PazzleLists& lists) {
    m_undo_low = lists.undo_queue.size();
    m_saved_low = lists.saved_states.size();
    m_redo_low = lists.redo_queue.size();
    m_groups_low = lists.redo_groups.size();
    m_written_state = lists.state;
}

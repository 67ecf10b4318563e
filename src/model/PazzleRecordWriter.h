#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/PazzleData.h"

class PazzleStore;

// What of a grid goes into its in-progress record, read where it lies.
struct PazzleLists {
    const std::string& kamonName;
    std::int32_t stageId;
    const std::vector<UndoAction>& undo_queue;
    const std::vector<std::int32_t>& saved_states;
    const std::vector<UndoAction>& redo_queue;
    const std::vector<std::int32_t>& redo_groups;
    const std::vector<Board::State>& state;
    std::int32_t box_count;
    std::int32_t elapsed_seconds;
};

// Writes one grid's in-progress record into a store: the whole record first, then each write as
// the change since the last (the lists cut back to what was never taken away, then what was
// added, and the cells that differ), until the whole record is written again. Without a store it
// writes nothing.
class PazzleRecordWriter {
public:
    explicit PazzleRecordWriter(PazzleStore* store) : m_store(store) {}

    bool stores() const { return m_store != nullptr; }
    // Writes the grid: its change after the whole record, or the whole record when none is stored.
    void Write(const PazzleLists& lists);
    // Writes the whole record, replacing the changes stored after it.
    void WriteWhole(const PazzleLists& lists);
    // Notes the lists' sizes (undo, markers, redo, redo groups) after one of them shrank, so that
    // the next change keeps only what was never taken away.
    void NoteShrunk(std::size_t undo, std::size_t saved, std::size_t redo, std::size_t groups);
    // The stored record with its changes made, as the store has it; nothing without a store.
    std::optional<PazzleData> Load();
    // The grid resumed from what Load returned: that is what is stored.
    void Resumed(const PazzleLists& lists);
    void Delete();
    void SetAside(std::string_view reason);
    // How many changes are stored after the whole record.
    std::int32_t storedChanges() const { return m_journal; }

private:
    void MarkWritten(const PazzleLists& lists);

    PazzleStore* m_store;
    PazzleData m_record;  // the last whole record written, filled in place
    bool m_whole_written = false;
    std::int32_t m_journal = 0;
    std::int32_t m_loaded_changes = 0;
    std::size_t m_undo_low = 0;
    std::size_t m_saved_low = 0;
    std::size_t m_redo_low = 0;
    std::size_t m_groups_low = 0;
    std::vector<Board::State> m_written_state;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/BoardMap.h"
#include "model/PazzleStore.h"

namespace testing_support {
// Cells from text rows: '#' Box, 'x' Cross, '.' Nothing.
std::vector<Board::State> Cells(const std::vector<std::string>& rows);
// One line from text, as Cells reads a row.
std::vector<Board::State> Line(const std::string& text);
// A solution from text rows.
BoardMap Map(const std::vector<std::string>& rows);
// A square solution of size by size cells where only the listed rows' text is given; other rows empty.
BoardMap MapOfSize(int width, int height, const std::vector<std::string>& topRows);
// The grid of a board as text rows, as Cells reads them.
std::vector<std::string> Rows(const Board& board);

// The in-progress record kept in memory as the preferences store keeps it: the whole record and
// the changes after it, made on it when it is read back; every call that writes is counted.
class MemoryPazzleStore final : public PazzleStore {
public:
    void WriteWhole(PazzleData& record) override;
    void AppendChange(std::int32_t index, const PazzleChange& change) override;
    std::optional<PazzleData> Load(std::int32_t& changes) override;
    void Delete() override;
    void SetAside(std::string_view reason) override;

    bool stored() const { return whole.has_value(); }
    // The record as a resume reads it; throws when none is stored.
    PazzleData record();

    std::optional<PazzleData> whole;
    std::vector<PazzleChange> changes;
    std::vector<std::string> setAside;  // the reasons, in order
    int writes = 0;
};

}  // namespace testing_support

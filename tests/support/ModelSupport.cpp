/*
 * Turns rows of characters into board cells and back, and keeps an in-progress record in memory.
 * Cells are laid out row by row, left to right. The store holds one whole record and the changes
 * made after it; reading replays the changes on a copy, so what is stored stays as it was written.
 */
#include "support/ModelSupport.h"

#include <stdexcept>

namespace testing_support {

std::vector<Board::State> Line(const std::string& text) {
    std::vector<Board::State> cells;
    for (const char c : text) {
        switch (c) {
            case '#': cells.push_back(Board::State::Box); break;
            case 'x': cells.push_back(Board::State::Cross); break;
            case '.': cells.push_back(Board::State::Nothing); break;
            // Any other character, a space included, throws instead of passing as an empty cell,
            // so a mistyped picture stops the test.
            default: throw std::invalid_argument(std::string("unknown cell character ") + c);
        }
    }
    return cells;
}

std::vector<Board::State> Cells(const std::vector<std::string>& rows) {
    std::vector<Board::State> cells;
    for (const auto& row : rows) {
        const auto line = Line(row);
        cells.insert(cells.end(), line.begin(), line.end());
    }
    return cells;
}

BoardMap Map(const std::vector<std::string>& rows) {
    // The first row sets the width, so the rows must be equally long; an empty list throws from
    // at(0).
    return BoardMap(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()), Cells(rows));
}

BoardMap MapOfSize(int width, int height, const std::vector<std::string>& topRows) {
    std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    for (size_t i = 0; i < topRows.size(); ++i) {
        // Each given row replaces the start of a blank one: at width 5, "##" becomes "##...".
        // There may be no more rows than the height, and none longer than the width.
        rows[i].replace(0, topRows[i].size(), topRows[i]);
    }
    return Map(rows);
}

std::vector<std::string> Rows(const Board& board) {
    std::vector<std::string> rows;
    for (int y = 0; y < board.height(); ++y) {
        std::string row;
        for (int x = 0; x < board.width(); ++x) {
            const auto s = board.get(x, y);
            row += s == Board::State::Box ? '#' : s == Board::State::Cross ? 'x' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

void MemoryPazzleStore::WriteWhole(PazzleData& record) {
    whole = record;
    changes.clear();
    ++writes;
}

void MemoryPazzleStore::AppendChange(std::int32_t index, const PazzleChange& change) {
    // The first change after a whole write has index 1. With two changes held only index 3 is
    // accepted, so a skipped or repeated change throws.
    if (index != static_cast<std::int32_t>(changes.size()) + 1) {
        throw std::logic_error("change " + std::to_string(index) + " after " + std::to_string(changes.size()));
    }
    changes.push_back(change);
    ++writes;
}

std::optional<PazzleData> MemoryPazzleStore::Load(std::int32_t& count) {
    count = static_cast<std::int32_t>(changes.size());
    if (!whole) {
        return std::nullopt;
    }
    PazzleData record = *whole;
    for (const PazzleChange& change : changes) {
        // Replay ends at the first change that does not apply, and the record is returned as it
        // then stands; count still covers every change held.
        if (!change.ApplyTo(record)) {
            break;
        }
    }
    return record;
}

void MemoryPazzleStore::Delete() {
    whole.reset();
    changes.clear();
    ++writes;
}

void MemoryPazzleStore::SetAside(std::string_view reason) {
    setAside.emplace_back(reason);
    whole.reset();
    changes.clear();
}

PazzleData MemoryPazzleStore::record() {
    std::int32_t count = 0;
    return Load(count).value();
}

}  // namespace testing_support

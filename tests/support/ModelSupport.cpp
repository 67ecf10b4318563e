/*
 * Turns grids into text and back, so that tests can write boards as strings and compare them as
 * strings. Line maps the characters of one row to cells, Cells joins its rows end to end, and Map
 * hands them to BoardMap with the width of the first row and the number of rows. Rows goes the
 * other way, so its result can be read again by Cells.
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

// An empty list throws std::out_of_range from rows.at(0) instead of giving a board without cells.
BoardMap Map(const std::vector<std::string>& rows) {
    return BoardMap(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()), Cells(rows));
}

BoardMap MapOfSize(int width, int height, const std::vector<std::string>& topRows) {
    std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    for (size_t i = 0; i < topRows.size(); ++i) {
        // Only the start of the row is overwritten: "##" on a width of 5 gives "##...".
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

}  // namespace testing_support

#pragma once

#include <string>
#include <vector>

#include "model/BoardMap.h"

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

}  // namespace testing_support

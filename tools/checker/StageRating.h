#pragma once

#include <string>
#include <vector>

#include "LineSolver.h"

namespace checker {

// A square picture of side cells, row after row (true: filled).
using Picture = std::vector<bool>;

// The picture turned a quarter clockwise `turns` times, mirrored left to right first when mirrored.
Picture Transformed(const Picture& picture, int side, int turns, bool mirrored);

// The same key for a picture and for each of its eight turns and mirrors, and for no other picture:
// the smallest of the eight as a text of '#' and '.'.
std::string SymmetryKey(const Picture& picture, int side);

// How line logic solves a puzzle, sweep by sweep: a sweep solves every row, then every column (or
// the columns first), each with what the lines before it decided.
struct Solving {
    bool solvable = false;
    std::vector<int> decided;  // cells decided by each sweep that decided any, in order

    int sweeps() const { return static_cast<int>(decided.size()); }
};

Solving HowSolved(const Picture& picture, int side, bool rowsFirst);

// How many rounds line logic takes when every line of a round is solved against the grid as the
// round found it (no line sees what another of its round decided): how deep the puzzle's reasoning
// goes, whichever order a player takes the lines in. 0 for a picture line logic does not solve.
int Depth(const Picture& picture, int side);

// True when one sweep solves the puzzle from the empty grid, rows first or columns first.
bool SolvedInOneSweep(const Picture& picture, int side);

// The difficulty of a puzzle line logic solves, from 1 (easiest) to 5, read from the rows-first
// solving: one level for each sweep after the first (2 sweeps: 1, 3: 2, 4: 3, 5: 4, 6 or more: 5),
// and one more, up to 5, when a puzzle of three sweeps or more gets less than a quarter of its cells
// from the first. 0 for a picture line logic does not solve.
int Rating(const Picture& picture, int side);

}  // namespace checker

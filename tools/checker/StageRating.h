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

// The same key for a picture, its turns and mirrors, and all their inverses: one puzzle whichever
// polarity a stage plays it in.
std::string PuzzleKey(const Picture& picture, int side);

// How many cells two square pictures differ in at best, over the second's turns and mirrors, its
// inverse, and shifts of it by a pixel each way: a small number means the same puzzle with an edge
// moved, as a crest that is the same under a mirror gives for its mirrored stages.
int NearestDistance(const Picture& a, const Picture& b, int side);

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

// The share of the grid the first sweep decides, rows first or columns first, whichever decides
// more: how much a player gets before any line needs another's help. 0 for a picture line logic does
// not solve.
double FirstSweepShare(const Picture& picture, int side);

// The difficulty of a puzzle line logic solves, from 1 (easiest) to 5, read from its depth: up to 4
// rounds is level 1, 5 or 6 level 2, 7 or 8 level 3, 9 to 11 level 4, and 12 or more level 5 (deeper
// than an ordinary 20 by 20 puzzle of random pictures). 0 for a picture line logic does not solve.
int Rating(const Picture& picture, int side);
int RatingOfDepth(int depth);

}  // namespace checker

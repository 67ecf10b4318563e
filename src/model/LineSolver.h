#pragma once

#include <cstdint>
#include <vector>

namespace checker {

// A cell as line logic knows it.
enum class Cell : std::uint8_t { Unknown = 0, Filled = 1, Empty = 2 };

// The lengths of the runs of filled cells of a line, in order; empty for a line without any.
using Clue = std::vector<int>;

// The clue of a line of solution cells (true: filled).
Clue ClueOf(const std::vector<bool>& line);

// Decides every cell of a line that all arrangements of the clue consistent with what is known
// agree on. Returns false when no arrangement fits (a contradiction); the cells are then unchanged.
// Lines of up to 62 cells are solved with each table of positions held as the bits of a word.
bool SolveLine(const Clue& clue, std::vector<Cell>& line);

// The same solve for a line of any length, by tables of which runs the cells before and after each
// position can hold.
bool SolveLineByTables(const Clue& clue, std::vector<Cell>& line);

// A line of at most kMaxWordLine cells as two words: bit i of filled (of empty) is set when cell i
// is known filled (known empty).
constexpr int kMaxWordLine = 62;
struct LineWords {
    std::uint64_t filled = 0;
    std::uint64_t empty = 0;
};
// Whether a clue can be solved in words: every run from 1 to kMaxWordLine cells.
bool ClueFitsWords(const Clue& clue);
// SolveLine on a line of length cells (at most kMaxWordLine) held as words, for a clue that fits
// them; false when nothing fits, and the words are then unchanged.
bool SolveLineWords(const Clue& clue, int length, LineWords& line);

// A grid solved by line logic alone: each line in turn, again for every line a change touched,
// until nothing more follows.
struct GridResult {
    bool consistent = true;  // no line ran into a contradiction
    bool solved = false;     // every cell decided
    int passes = 0;          // sweeps over the changed rows, then the changed columns
    int lineSolves = 0;      // single lines solved
    std::vector<int> decidedAfterPass;  // cells decided once each pass has ended, one entry per pass
    std::vector<Cell> cells; // row after row
    int undecided() const;
};

GridResult SolveGrid(int width, int height, const std::vector<Clue>& rows, const std::vector<Clue>& columns);
// The same, cell by cell, for grids of any size (SolveGrid works in words where they fit).
GridResult SolveGridInCells(int width, int height, const std::vector<Clue>& rows, const std::vector<Clue>& columns);

// What the checker says of one stage's picture.
struct StageReport {
    bool empty = false;     // no filled cell
    bool solvable = false;  // line logic reaches the picture, so it is also the only solution
    int passes = 0;         // sweeps line logic made, the last one finding nothing more when solved
    int undecided = 0;      // cells line logic could not decide
    std::vector<int> decidedAfterPass;  // as the grid's
    std::vector<Cell> cells;  // what line logic reached
};

// Checks a picture of width by height cells, row after row (true: filled).
StageReport CheckStage(int width, int height, const std::vector<bool>& picture);

}  // namespace checker

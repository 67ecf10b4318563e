#pragma once

#include <utility>
#include <vector>

#include "model/Board.h"

class BoardMap;
class BoardState;

// The next step of the puzzle from the player's grid, as a hint gives it.
struct HintStep {
    enum class Kind {
        None,    // the grid is the picture: nothing to say
        Wrong,   // a cell of the grid is wrong: cells holds it
        Line,    // a row or column decides cells: cells and states hold them
        Reveal,  // no line decides anything: a cell to show (cells holds it)
    };
    Kind kind = Kind::None;
    bool row = true;  // a Line's: a row (index is its y) or a column (its x)
    int index = 0;
    std::vector<CellPosition> cells;
    std::vector<Board::State> states;  // per cell: Box or Cross, what it must be
    // A Line's cells are all filled, all empty, or some of each.
    bool allFilled() const;
    bool allEmpty() const;
};

// Finds hints and mistakes on a player's grid against the solution.
class HintFinder {
public:
    HintFinder(const BoardMap& solution, const BoardState& grid) : m_solution(solution), m_grid(grid) {}

    // The cells that differ from the picture in a way the player made: a box where the picture is
    // empty, a cross where it is filled; reading order.
    std::vector<CellPosition> WrongCells() const;
    // What earlier hints told, not yet on the grid: each cell with the state it must take.
    using Told = std::vector<std::pair<CellPosition, Board::State>>;

    // A wrong cell first (the one nearest near), else the line whose numbers and known cells decide
    // the most cells (rows before columns on a tie), else a cell still to find (the nearest near).
    // Cells told are known to line logic as the grid's own, so the line found decides something new.
    HintStep Next(CellPosition near, const Told& told = {}) const;

private:
    const BoardMap& m_solution;
    const BoardState& m_grid;
};

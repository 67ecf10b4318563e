/*
 * Picks one hint from the player's grid and the solution, trying a wrong cell first, then a line,
 * then a single cell to reveal. Next stops at a wrong cell because the later stages take the marks
 * as true. For the line stage it lays told over a copy of the grid, derives each clue from the
 * solution and lets checker::SolveLine extend the known cells. The reveal reads that same merged
 * copy, so a cell already told is not offered again.
 */
#include "model/HintFinder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "model/BoardMap.h"
#include "model/BoardState.h"
#include "model/LineSolver.h"

using State = Board::State;

// With no states, as in a Wrong or None step, this and allEmpty are both true, so check kind
// first.
bool HintStep::allFilled() const {
    return std::all_of(states.begin(), states.end(), [](State s) { return s == State::Box; });
}

bool HintStep::allEmpty() const {
    return std::all_of(states.begin(), states.end(), [](State s) { return s == State::Cross; });
}

namespace {

int Distance(CellPosition a, CellPosition b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// The cell of cells nearest near (the first of the nearest).
CellPosition Nearest(const std::vector<CellPosition>& cells, CellPosition near) {
    // cells must not be empty, as the result is dereferenced; both callers check.
    return *std::min_element(cells.begin(), cells.end(),
                             [near](CellPosition a, CellPosition b) { return Distance(a, near) < Distance(b, near); });
}

}  // namespace

std::vector<CellPosition> HintFinder::WrongCells() const {
    std::vector<CellPosition> wrong;
    for (int y = 0; y < m_solution.height(); ++y) {
        for (int x = 0; x < m_solution.width(); ++x) {
            const bool filled = m_solution.get(x, y) == State::Box;
            const State mark = m_grid.get(x, y);
            // An unmarked cell is not an error, so an unfinished grid can give an empty list.
            if ((mark == State::Box && !filled) || (mark == State::Cross && filled)) {
                wrong.push_back({x, y});
            }
        }
    }
    return wrong;
}

HintStep HintFinder::Next(CellPosition near, const Told& told) const {
    HintStep step;
    if (const std::vector<CellPosition> wrong = WrongCells(); !wrong.empty()) {
        step.kind = HintStep::Kind::Wrong;
        step.cells.push_back(Nearest(wrong, near));
        return step;
    }
    // Each line as line logic knows it from the grid and what was told: a box is filled, a cross empty.
    const int width = m_solution.width(), height = m_solution.height();
    std::vector<State> known(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            known[static_cast<std::size_t>(y * width + x)] = m_grid.get(x, y);
        }
    }
    for (const auto& [cell, state] : told) {
        State& mark = known[static_cast<std::size_t>(cell.y * width + cell.x)];
        // A mark on the grid wins; told only fills gaps.
        if (mark == State::Nothing) {
            mark = state;
        }
    }
    std::size_t best = 0;
    for (const bool row : {true, false}) {
        const int lines = row ? height : width, length = row ? width : height;
        for (int index = 0; index < lines; ++index) {
            std::vector<bool> picture;
            std::vector<checker::Cell> cells;
            for (int i = 0; i < length; ++i) {
                const int x = row ? i : index, y = row ? index : i;
                picture.push_back(m_solution.get(x, y) == State::Box);
                const State mark = known[static_cast<std::size_t>(y * width + x)];
                cells.push_back(mark == State::Box     ? checker::Cell::Filled
                                : mark == State::Cross ? checker::Cell::Empty
                                                       : checker::Cell::Unknown);
            }
            // SolveLine writes into its argument, so cells stays untouched as the baseline for
            // spotting what is new. In a line of five with clue 3 and no marks, the run can start
            // at 0, 1 or 2, so only the middle cell is decided.
            std::vector<checker::Cell> decided = cells;
            if (!checker::SolveLine(checker::ClueOf(picture), decided)) {
                continue;  // cannot happen without a wrong cell
            }
            HintStep line;
            line.kind = HintStep::Kind::Line;
            line.row = row;
            line.index = index;
            for (int i = 0; i < length; ++i) {
                if (cells[static_cast<std::size_t>(i)] == checker::Cell::Unknown &&
                    decided[static_cast<std::size_t>(i)] != checker::Cell::Unknown) {
                    line.cells.push_back(row ? CellPosition{i, index} : CellPosition{index, i});
                    line.states.push_back(decided[static_cast<std::size_t>(i)] == checker::Cell::Filled ? State::Box
                                                                                                          : State::Cross);
                }
            }
            // Strictly greater keeps the earlier line on a tie, and with best starting at 0 a line
            // that decides nothing leaves step as None for the test below.
            if (line.cells.size() > best) {
                best = line.cells.size();
                step = std::move(line);
            }
        }
    }
    if (step.kind == HintStep::Kind::Line) {
        return step;
    }
    // Nothing follows by line logic: a cell still to find, filled or left empty.
    std::vector<CellPosition> open;
    // An unmarked 2 by 2 grid whose picture is one filled diagonal gets here: every clue is 1,
    // which fits either cell of its line.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool filled = m_solution.get(x, y) == State::Box;
            const State mark = known[static_cast<std::size_t>(y * width + x)];
            if ((filled && mark != State::Box) || (!filled && mark == State::Nothing)) {
                open.push_back({x, y});
            }
        }
    }
    // Told cells count as known, so this can be empty while the grid still lacks them.
    if (open.empty()) {
        return step;  // None
    }
    step.kind = HintStep::Kind::Reveal;
    const CellPosition cell = Nearest(open, near);
    step.cells.push_back(cell);
    step.states.push_back(m_solution.get(cell.x, cell.y) == State::Box ? State::Box : State::Cross);
    return step;
}

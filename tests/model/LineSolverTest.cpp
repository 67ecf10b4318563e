// Line logic: the word-wide solve of short lines against the table solve that takes any length.

#include "model/LineSolver.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace {

using checker::Cell;
using checker::Clue;

// A line as text: '#' filled, 'x' empty, '.' unknown.
std::vector<Cell> Cells(const std::string& text) {
    std::vector<Cell> cells;
    for (const char c : text) {
        cells.push_back(c == '#' ? Cell::Filled : c == 'x' ? Cell::Empty : Cell::Unknown);
    }
    return cells;
}

std::string Text(const std::vector<Cell>& cells) {
    std::string text;
    for (const Cell cell : cells) {
        text += cell == Cell::Filled ? '#' : cell == Cell::Empty ? 'x' : '.';
    }
    return text;
}

// Both solves of one line: whether it fits and what they decide must be the same.
void ExpectSameSolve(const Clue& clue, const std::vector<Cell>& line) {
    std::string runs;
    for (const int run : clue) {
        runs += std::to_string(run) + " ";
    }
    SCOPED_TRACE("clue " + runs + "line " + Text(line));
    std::vector<Cell> byWords = line, byTables = line;
    const bool fitsByWords = checker::SolveLine(clue, byWords);
    const bool fitsByTables = checker::SolveLineByTables(clue, byTables);
    ASSERT_EQ(fitsByWords, fitsByTables);
    ASSERT_EQ(Text(byWords), Text(byTables));
}

TEST(LineSolver, DecidesWhatEveryArrangementAgreesOnAndRejectsWhatNoneFits) {
    struct Case {
        Clue clue;
        std::string line, solved;  // solved empty: no arrangement fits, and the line stays
    };
    const std::vector<Case> cases = {
        {{3}, ".....", "..#.."},
        {{}, "....", "xxxx"},
        {{4}, "....", "####"},
        {{1, 1}, "...", "#x#"},
        {{2, 1}, "#....", "##x.."},
        {{1}, "..#..", "xx#xx"},
        {{3}, "..x....", "xxx.##."},
        {{2}, "#x..", ""},
        {{5}, "....", ""},
        {{1, 1}, "##.", ""},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        std::vector<Cell> line = Cells(c.line);
        const bool fits = checker::SolveLine(c.clue, line);
        if (c.solved.empty() && !c.line.empty()) {
            EXPECT_FALSE(fits) << c.line;
            EXPECT_EQ(Text(line), c.line) << "a line no arrangement fits is left as it was";
        } else {
            EXPECT_TRUE(fits) << c.line;
            EXPECT_EQ(Text(line), c.solved) << c.line;
        }
    }
}

// Every line of up to 8 cells, in every state of knowledge, against every clue such a line can have.
TEST(LineSolver, TheWordSolveAgreesWithTheTableSolveOnEveryShortLine) {
    for (int n = 0; n <= 8; ++n) {
        std::set<Clue> clues;
        for (int picture = 0; picture < (1 << n); ++picture) {
            std::vector<bool> solution;
            for (int i = 0; i < n; ++i) {
                solution.push_back(((picture >> i) & 1) != 0);
            }
            clues.insert(checker::ClueOf(solution));
        }
        clues.insert(Clue{n + 1});  // longer than the line
        int states = 1;
        for (int i = 0; i < n; ++i) {
            states *= 3;
        }
        for (int state = 0; state < states; ++state) {
            std::vector<Cell> line;
            for (int i = 0, rest = state; i < n; ++i, rest /= 3) {
                line.push_back(static_cast<Cell>(rest % 3));
            }
            for (const Clue& clue : clues) {
                ExpectSameSolve(clue, line);
                if (HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

// Random lines of a stage's length, the longest the word solve takes, and one beyond it.
TEST(LineSolver, TheWordSolveAgreesWithTheTableSolveOnLongLines) {
    std::mt19937 random(11);
    for (const int n : {20, 62, 63, 100}) {
        for (int round = 0; round < 2000; ++round) {
            std::vector<bool> solution(static_cast<size_t>(n));
            const unsigned density = 2 + random() % 4;
            for (auto&& cell : solution) {
                cell = random() % density != 0;
            }
            Clue clue = checker::ClueOf(solution);
            if (round % 5 == 0 && !clue.empty()) {
                clue[random() % clue.size()] += 1;  // a clue the solution does not fit
            }
            std::vector<Cell> line(static_cast<size_t>(n), Cell::Unknown);
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (random() % 3 == 0) {
                    line[i] = solution[i] ? Cell::Filled : Cell::Empty;
                }
            }
            ExpectSameSolve(clue, line);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

// Random pictures of a stage's size, and clues that contradict: the grid solve in words is the
// solve cell by cell, sweep for sweep.
TEST(LineSolver, TheGridSolveInWordsIsTheSolveCellByCell) {
    std::mt19937 random(17);
    for (int round = 0; round < 300; ++round) {
        const int width = round % 3 == 0 ? 20 : 5 + static_cast<int>(random() % 30);
        const int height = round % 3 == 0 ? 20 : 5 + static_cast<int>(random() % 30);
        const unsigned density = 2 + random() % 3;
        std::vector<checker::Clue> rows, columns;
        std::vector<bool> picture(static_cast<size_t>(width * height));
        for (auto&& cell : picture) {
            cell = random() % density != 0;
        }
        for (int y = 0; y < height; ++y) {
            rows.push_back(checker::ClueOf({picture.begin() + y * width, picture.begin() + (y + 1) * width}));
        }
        for (int x = 0; x < width; ++x) {
            std::vector<bool> column;
            for (int y = 0; y < height; ++y) {
                column.push_back(picture[static_cast<size_t>(x + y * width)]);
            }
            columns.push_back(checker::ClueOf(column));
        }
        if (round % 4 == 1 && !rows[0].empty()) {
            rows[0][0] += 1;  // no longer the picture's
        }
        SCOPED_TRACE("round " + std::to_string(round));
        const checker::GridResult inWords = checker::SolveGrid(width, height, rows, columns);
        const checker::GridResult inCells = checker::SolveGridInCells(width, height, rows, columns);
        ASSERT_EQ(inWords.consistent, inCells.consistent);
        ASSERT_EQ(inWords.solved, inCells.solved);
        ASSERT_EQ(inWords.passes, inCells.passes);
        ASSERT_EQ(inWords.lineSolves, inCells.lineSolves);
        ASSERT_EQ(inWords.decidedAfterPass, inCells.decidedAfterPass);
        ASSERT_EQ(Text(inWords.cells), Text(inCells.cells));
    }
}

}  // namespace

// The hint and the mistake check: wrong cells first, then the line that decides the most cells,
// else a cell revealed; their penalties and count; mistakes shown at once.

#include "model/HintFinder.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/Clock.h"
#include "model/LineSolver.h"
#include "model/Picmi.h"
#include "model/PracticePicture.h"
#include "support/EngineSupport.h"
#include "support/ModelSupport.h"

namespace {

using State = Board::State;
using testing_support::Map;
using testing_support::Rows;

// A grid of the given text rows ('#' box, 'x' cross, '.' nothing).
BoardState Grid(const std::vector<std::string>& rows) {
    BoardState grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), "T", 0, nullptr);
    const auto cells = testing_support::Cells(rows);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        grid.set(static_cast<int>(i % rows[0].size()), static_cast<int>(i / rows[0].size()), cells[i]);
    }
    return grid;
}

const std::vector<std::string> kPicture = {
    "####.",
    "#....",
    "#.###",
    "#....",
    "##...",
};

// A grid reads and writes the in-progress record: the tests keep it in memory.
class HintFinderTest : public ::testing::Test {
protected:
    testing_support::InstalledServices services;
};

TEST_F(HintFinderTest, TheWrongCellsAreABoxOnEmptyOrACrossOnFilled) {
    const BoardMap solution = Map(kPicture);
    struct Case {
        std::vector<std::string> grid;
        std::vector<CellPosition> wrong;
    };
    const Case cases[] = {
        {{".....", ".....", ".....", ".....", "....."}, {}},
        {{"####x", "#xxxx", "#x###", "#xxxx", "##xxx"}, {}},  // the picture: nothing wrong
        {{"....#", ".....", ".....", ".....", "....."}, {{4, 0}}},
        // a cross on a box, boxes on empty; a right box and a right cross are not wrong
        {{"x....", ".....", "..#..", ".#...", "..#.x"}, {{0, 0}, {1, 3}, {2, 4}}},
    };
    for (const auto& c : cases) {
        BoardState grid = Grid(c.grid);
        EXPECT_EQ(HintFinder(solution, grid).WrongCells(), c.wrong) << c.grid[0];
    }
}

TEST_F(HintFinderTest, AWrongCellComesFirstTheOneNearestTheCursor) {
    const BoardMap solution = Map(kPicture);
    BoardState grid = Grid({"....#", ".....", ".....", ".#...", "....."});
    const HintStep near = HintFinder(solution, grid).Next({0, 4});
    EXPECT_EQ(near.kind, HintStep::Kind::Wrong);
    EXPECT_EQ(near.cells, (std::vector<CellPosition>{{1, 3}}));
    EXPECT_EQ(HintFinder(solution, grid).Next({4, 1}).cells, (std::vector<CellPosition>{{4, 0}}));
}

TEST_F(HintFinderTest, TheLineThatDecidesTheMostCellsAndExactlyWhatItDecides) {
    const BoardMap solution = Map(kPicture);
    // Column 0 (5) is full; row 2 (1 3) decides all its cells on an empty grid.
    BoardState grid = Grid({".....", ".....", ".....", ".....", "....."});
    const HintStep step = HintFinder(solution, grid).Next({0, 0});
    ASSERT_EQ(step.kind, HintStep::Kind::Line);
    EXPECT_TRUE(step.row);
    EXPECT_EQ(step.index, 2);
    EXPECT_EQ(step.cells, (std::vector<CellPosition>{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(step.states, (std::vector<State>{State::Box, State::Cross, State::Box, State::Box, State::Box}));
    // With row 2 known, column 0's five is the most: the known cell is not decided again.
    BoardState next = Grid({".....", ".....", "#x###", ".....", "....."});
    const HintStep column = HintFinder(solution, next).Next({0, 0});
    ASSERT_EQ(column.kind, HintStep::Kind::Line);
    EXPECT_FALSE(column.row);
    EXPECT_EQ(column.index, 0);
    EXPECT_EQ(column.cells, (std::vector<CellPosition>{{0, 0}, {0, 1}, {0, 3}, {0, 4}}));
    EXPECT_TRUE(column.allFilled());
}

TEST_F(HintFinderTest, WhenNoLineDecidesACellIsRevealedAndNothingIsLeftAtTheEnd) {
    // Two diagonals fit every line's numbers: line logic decides nothing.
    const BoardMap solution = Map({"#.", ".#"});
    BoardState grid = Grid({"..", ".."});
    const HintStep step = HintFinder(solution, grid).Next({1, 0});
    EXPECT_EQ(step.kind, HintStep::Kind::Reveal);
    ASSERT_EQ(step.cells.size(), 1u);
    EXPECT_EQ(step.cells[0], (CellPosition{1, 0})) << "the nearest open cell";
    EXPECT_EQ(step.states[0], State::Cross);
    BoardState done = Grid({"#x", "x#"});
    EXPECT_EQ(HintFinder(solution, done).Next({0, 0}).kind, HintStep::Kind::None);
}

// The practice grid of "How to play" is a puzzle line logic solves: its hints lead all the way.
TEST(PracticePicture, LineLogicSolvesIt) {
    constexpr int kSide = 8;
    const std::vector<State> cells = PracticePicture(kSide, kSide);
    std::vector<checker::Clue> rows, columns;
    for (int y = 0; y < kSide; ++y) {
        std::vector<bool> line;
        for (int x = 0; x < kSide; ++x) line.push_back(cells[static_cast<std::size_t>(y * kSide + x)] == State::Box);
        rows.push_back(checker::ClueOf(line));
    }
    for (int x = 0; x < kSide; ++x) {
        std::vector<bool> line;
        for (int y = 0; y < kSide; ++y) line.push_back(cells[static_cast<std::size_t>(y * kSide + x)] == State::Box);
        columns.push_back(checker::ClueOf(line));
    }
    const checker::GridResult solved = checker::SolveGrid(kSide, kSide, rows, columns);
    EXPECT_TRUE(solved.consistent && solved.solved);
}

class PicmiHints : public ::testing::Test {
protected:
    PicmiHints() { engine::Clock::Install(clock); }
    ~PicmiHints() override { engine::Clock::Install(nullptr); }
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(engine::Clock::System()->Now());
    testing_support::InstalledServices services;
};

TEST_F(PicmiHints, EachHintAndCheckAddsTheGrowingPenaltyAndHintsAreCounted) {
    Picmi game(Map({"#.", ".#"}), "T", 0, false, nullptr, [c = clock] { return c->Now(); });
    EXPECT_EQ(game.checkMistakes().size(), 0u);
    EXPECT_EQ(game.elapsedSecs(), 10) << "a check is one penalty";
    const HintStep reveal = game.takeHint({0, 0});
    ASSERT_EQ(reveal.kind, HintStep::Kind::Reveal);
    EXPECT_EQ(game.stateAt(0, 0), State::Box) << "the revealed cell is set";
    EXPECT_EQ(game.elapsedSecs(), 30);
    EXPECT_EQ(game.hintsUsed(), 1);
    game.loadState();
    EXPECT_EQ(game.stateAt(0, 0), State::Nothing) << "a revealed cell is one undo step";
    const HintStep again = game.takeHint({0, 0});
    EXPECT_EQ(game.elapsedSecs(), 70);
    EXPECT_EQ(game.hintsUsed(), 2);
    (void)again;
}

TEST_F(PicmiHints, WithMistakesShownAtOnceAWrongBoxIsACrossAndAPenalty) {
    Picmi game(Map(kPicture), "T", 0, false, nullptr, [c = clock] { return c->Now(); });
    game.setShowMistakes(true);
    game.setState(4, 0, State::Box);
    EXPECT_EQ(game.stateAt(4, 0), State::Cross);
    EXPECT_EQ(game.elapsedSecs(), 10);
    game.setState(0, 0, State::Box);
    EXPECT_EQ(game.stateAt(0, 0), State::Box) << "a right box stays";
    EXPECT_EQ(game.elapsedSecs(), 10);
    game.setShowMistakes(false);
    game.setState(4, 1, State::Box);
    EXPECT_EQ(game.stateAt(4, 1), State::Box) << "off, a box is a box";
}

}  // namespace

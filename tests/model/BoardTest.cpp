// Grid indexing, bounds and the solution's box count.

#include "model/Board.h"

#include <gtest/gtest.h>

#include "model/BoardMap.h"
#include "support/ModelSupport.h"

namespace {

using State = Board::State;

// Checks how a cell's column and row map to its place in the flat list and what happens outside
// the grid, then builds a solution map from text rows and counts its boxes.
TEST(Board, IndexesRowAfterRow) {
    const Board board(20, 20);
    // 45 is 2 * 20 + 5.
    EXPECT_EQ(board.i_to_x(45), 5);
    EXPECT_EQ(board.i_to_y(45), 2);
    EXPECT_EQ(board.xy_to_i(5, 2), 45);
    EXPECT_EQ(board.get(19, 19), State::Nothing);
}

TEST(Board, CellsOutsideTheGridThrowOrTestTrue) {
    const Board board(20, 20);
    // One step past each edge. Without the column check, (20, 0) would land on list item 20, a
    // valid cell of the next row.
    const std::pair<int, int> outside[] = {{20, 0}, {0, -1}, {-1, 0}, {0, 20}};
    for (const auto& [x, y] : outside) {
        EXPECT_TRUE(board.outOfBounds(x, y));
        try {
            board.get(x, y);
            FAIL() << x << "," << y;
        } catch (const OutOfBoundsException& error) {
            EXPECT_STREQ(error.what(), "index out of bounds");
        }
        EXPECT_THROW(board.assertInbounds(x, y), OutOfBoundsException);
    }
    EXPECT_FALSE(board.outOfBounds(19, 0));
}

TEST(BoardMap, CopiesTheMapAndCountsItsBoxes) {
    const BoardMap map = testing_support::Map({"#.#", "..#"});
    EXPECT_EQ(map.boxCount(), 3);
    EXPECT_EQ(map.get(2, 1), State::Box);
    EXPECT_EQ(map.get(1, 0), State::Nothing);
    // The cross is counted along with the box here.
    EXPECT_EQ(BoardMap::box_count({State::Cross, State::Nothing, State::Box}), 2);
    EXPECT_THROW(BoardMap(2, 2, {State::Box}), std::invalid_argument);
}

}  // namespace

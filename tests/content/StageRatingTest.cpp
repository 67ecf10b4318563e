// The checker's measures of a stage: the keys that are the same for a picture's turns and mirrors
// (and inverses), one-sweep puzzles, the first sweep's share, the rating and the depth.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "StageRating.h"

namespace {

// A picture from rows of '#' and '.'.
checker::Picture Picture(std::initializer_list<const char*> rows) {
    checker::Picture picture;
    for (const char* row : rows) {
        for (const char* c = row; *c != '\0'; ++c) {
            picture.push_back(*c == '#');
        }
    }
    return picture;
}

TEST(StageRating, TheSymmetryKeyIsOneForTheEightTurnsAndMirrorsOfAPictureAndNoOther) {
    const auto l = Picture({"#..", "#..", "##."});
    const std::string key = checker::SymmetryKey(l, 3);
    int different = 0;
    std::set<std::string> pictures;
    for (const bool mirrored : {false, true}) {
        for (int turns = 0; turns < 4; ++turns) {
            const auto t = checker::Transformed(l, 3, turns, mirrored);
            EXPECT_EQ(checker::SymmetryKey(t, 3), key) << turns << " " << mirrored;
            std::string text;
            for (const bool b : t) {
                text += b ? '#' : '.';
            }
            different += pictures.insert(text).second;
        }
    }
    EXPECT_EQ(different, 8) << "an L has eight different turns and mirrors";
    EXPECT_NE(checker::SymmetryKey(Picture({"#..", "##.", "#.."}), 3), key);
    EXPECT_EQ(checker::Transformed(Picture({"#.", ".."}), 2, 1, false), Picture({".#", ".."})) << "a quarter clockwise";
}

// A full row and an empty grid around it: the rows alone decide every cell. Some pictures take two
// sweeps rows first but one columns first: they are one-sweep puzzles too.
TEST(StageRating, APuzzleOneSweepSolvesInEitherOrderIsOneSweep) {
    const auto band = Picture({".....", "#####", ".....", ".....", "....."});
    EXPECT_TRUE(checker::SolvedInOneSweep(band, 5));
    EXPECT_EQ(checker::HowSolved(band, 5, true).sweeps(), 1);
    const auto columnsFirst = Picture({"..##.", ".####", "..##.", ".....", "..##."});
    EXPECT_EQ(checker::HowSolved(columnsFirst, 5, true).sweeps(), 2);
    EXPECT_EQ(checker::HowSolved(columnsFirst, 5, false).sweeps(), 1);
    EXPECT_TRUE(checker::SolvedInOneSweep(columnsFirst, 5));
}

// The rating reads the depth: up to 4 rounds is level 1, then 5-6, 7-8, 9-11 and 12 or more, so an
// ordinary 20 by 20 puzzle of a random picture (depth about 11) is level 4, not the top.
TEST(StageRating, TheRatingIsTheDepthInFiveBands) {
    const std::pair<int, int> bands[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}, {8, 3}, {9, 4}, {11, 4}, {12, 5}, {40, 5}};
    for (const auto& [depth, level] : bands) {
        EXPECT_EQ(checker::RatingOfDepth(depth), level) << depth;
    }
    const auto staircase = Picture({"#..", "##.", "###"});
    EXPECT_EQ(checker::Rating(staircase, 3), checker::RatingOfDepth(checker::Depth(staircase, 3)));
    EXPECT_EQ(checker::Rating(Picture({"#....", ".#...", "..#..", "...#.", "....#"}), 5), 0) << "not solved by line logic";
}

// The first sweep's share is the better of rows first and columns first; the puzzle key is one for a
// picture and its inverse.
TEST(StageRating, TheFirstSweepShareAndThePuzzleKeyCountBothOrdersAndBothPolarities) {
    const auto columnsFirst = Picture({"..##.", ".####", "..##.", ".....", "..##."});
    EXPECT_DOUBLE_EQ(checker::FirstSweepShare(columnsFirst, 5), 1.0);
    // Two sweeps whichever lines go first: the first leaves part of the grid open.
    const auto twoSweeps = Picture({"###.#..", "####.##", ".#..##.", "#.#.##.", "##.###.", "####.#.", "#.#.##."});
    EXPECT_GT(checker::FirstSweepShare(twoSweeps, 7), 0.0);
    EXPECT_LT(checker::FirstSweepShare(twoSweeps, 7), 1.0);
    const auto staircase = Picture({"#..", "##.", "###"});
    checker::Picture inverse = staircase;
    inverse.flip();
    EXPECT_EQ(checker::PuzzleKey(staircase, 3), checker::PuzzleKey(inverse, 3));
    EXPECT_EQ(checker::PuzzleKey(staircase, 3), checker::PuzzleKey(checker::Transformed(inverse, 3, 1, true), 3));
    EXPECT_NE(checker::PuzzleKey(staircase, 3), checker::PuzzleKey(Picture({"#..", "#..", "###"}), 3));
}

// Near repeats: a picture is nothing from its own mirror moved a pixel, or from its inverse; an L
// is one cell from a picture that differs by that cell.
TEST(StageRating, TheNearestDistanceLooksThroughTurnsMirrorsInversesAndAPixelsShift) {
    const auto l = Picture({".....", ".#...", ".#...", ".##..", "....."});
    const auto mirroredAndMoved = Picture({".....", "...#.", "...#.", "..##.", "....."});
    checker::Picture inverse = l;
    inverse.flip();
    EXPECT_EQ(checker::NearestDistance(l, checker::Transformed(mirroredAndMoved, 5, 1, false), 5), 0);
    EXPECT_EQ(checker::NearestDistance(l, inverse, 5), 0);
    EXPECT_EQ(checker::NearestDistance(l, Picture({".....", ".#...", ".#...", ".###.", "....."}), 5), 1);
}

// Depth counts rounds in which every line works from the same grid: a full row decides everything
// in one; a staircase needs the corner's lines first; a diagonal is never solved.
TEST(StageRating, TheDepthIsTheRoundsOfLinesThatWorkFromTheSameGrid) {
    EXPECT_EQ(checker::Depth(Picture({".....", "#####", ".....", ".....", "....."}), 5), 1);
    EXPECT_EQ(checker::Depth(Picture({"#..", "##.", "###"}), 3), 2);
    EXPECT_EQ(checker::Depth(Picture({"#....", ".#...", "..#..", "...#.", "....#"}), 5), 0);
}

}  // namespace

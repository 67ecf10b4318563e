// The checker's measures of a stage: the key that is the same for a picture's turns and mirrors,
// one-sweep puzzles, the rating and the depth.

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

TEST(StageRating, TheRatingGrowsWithTheSweepsAndAThinFirstSweep) {
    struct Case {
        checker::Picture picture;
        int sweeps;
        int rating;
    };
    const Case cases[] = {
        // No row or column of a diagonal decides anything alone: line logic stops at once.
        {Picture({"#....", ".#...", "..#..", "...#.", "....#"}), 0, 0},
        {Picture({"###.#..", "####.##", ".#..##.", "#.#.##.", "##.###.", "####.#.", "#.#.##."}), 2, 1},
        {Picture({".#..#.#", "###.##.", "######.", ".#####.", "#####.#", "##.#..#", "#.####."}), 3, 2},
        // Four sweeps; the second starts from 24 of 49 cells, the first from 7 (under a quarter).
        {Picture({"...####", ".#..#..", "#.#.###", ".######", "#.#.#..", "#.##...", "##...#."}), 4, 3},
        {Picture({".##...#", "##...##", "####...", "....###", "###....", "..##...", "#....##"}), 4, 4},
        {Picture({".#..###", "...#..#", "###...#", "...#...", "..##.##", "#.#####", "#..##.."}), 6, 5},
    };
    for (const Case& c : cases) {
        const int side = static_cast<int>(std::sqrt(static_cast<double>(c.picture.size())));
        if (c.sweeps > 0) {
            EXPECT_EQ(checker::HowSolved(c.picture, side, true).sweeps(), c.sweeps) << c.rating;
        }
        EXPECT_EQ(checker::Rating(c.picture, side), c.rating) << c.sweeps;
    }
}

// Depth counts rounds in which every line works from the same grid: a full row decides everything
// in one; a staircase needs the corner's lines first; a diagonal is never solved.
TEST(StageRating, TheDepthIsTheRoundsOfLinesThatWorkFromTheSameGrid) {
    EXPECT_EQ(checker::Depth(Picture({".....", "#####", ".....", ".....", "....."}), 5), 1);
    EXPECT_EQ(checker::Depth(Picture({"#..", "##.", "###"}), 3), 2);
    EXPECT_EQ(checker::Depth(Picture({"#....", ".#...", "..#..", "...#.", "....#"}), 5), 0);
}

}  // namespace

// Hint numbers and the lenient line check: a whole-line match, or runs closed from either end.

#include "model/Streaks.h"

#include <gtest/gtest.h>

#include "model/BoardMap.h"
#include "model/BoardState.h"
#include "support/EngineSupport.h"
#include "support/ModelSupport.h"

namespace {

using State = Board::State;
using testing_support::Line;

// Gives one character per hint in list order, so a whole row of results compares as a single
// string: "S-S" means the middle of three hints is still open.
std::string Flags(const Streaks::StreakList& list) {
    std::string flags;
    for (const auto& streak : list) {
        flags += streak.solved ? 'S' : '-';
    }
    return flags;
}

// The space goes in only before the second and later values, giving "2 1". An empty list gives "",
// which stays distinct from the "0" of a line without runs.
std::string Values(const Streaks::StreakList& list) {
    std::string values;
    for (const auto& streak : list) {
        values += (values.empty() ? "" : " ") + std::to_string(streak.value);
    }
    return values;
}

// A one-row puzzle: the solution row and the player's row, checked as a changed cell checks them.
class RowCheck {
public:
    // The board takes its width from the solution, so the player's string must not be longer than
    // that.
    RowCheck(const std::string& solution, const std::string& player)
        : m_map(static_cast<int>(solution.size()), 1, Line(solution)),
          m_state(static_cast<int>(solution.size()), 1, "row", 0, nullptr),
          m_streaks(m_map, m_state) {
        const auto cells = Line(player);
        for (int x = 0; x < static_cast<int>(cells.size()); ++x) {
            m_state.set(x, 0, cells[static_cast<size_t>(x)]);
        }
        // Runs once, after the last cell is set, so the flags reflect the finished row and not a
        // half-entered one.
        m_streaks.update(0, 0);
    }
    const Streaks::StreakList& row() const { return *m_streaks.getRowStreak(0); }

private:
    // Members are built in declaration order: the services come up before the board objects and
    // outlive them, and the streaks come last because their constructor takes the map and the
    // state.
    testing_support::InstalledServices m_services;
    BoardMap m_map;
    BoardState m_state;
    Streaks m_streaks;
};

TEST(Streaks, ALineIsCheckedWholeThenFromItsDecidedEnds) {
    struct Case {
        const char* solution;
        const char* player;
        const char* numbers;
        const char* flags;
    };
    // The whole-line match compares run lengths, not positions: "#x.......#" satisfies "1 1"
    // although its second box is not where the solution has it. Failing that, a run counts from an
    // end only once it is closed. In "###x......" the cross closes the 3, while in ".....#xxxx"
    // the undecided cell left of the box keeps the 1 open. Four runs against three hints flag
    // nothing.
    const Case cases[] = {
        {"..........", "..........", "0", "S"},
        {"..........", "....#.....", "0", "-"},
        {"###.......", "###.......", "3", "S"},
        {"###..#....", "###x......", "3 1", "S-"},
        {"###..#....", "###x.#....", "3 1", "SS"},
        {"###..#....", ".....#xxxx", "3 1", "--"},
        {"##.#......", ".......x#x", "2 1", "-S"},
        {"#.#.......", "#x.......#", "1 1", "SS"},
        {"#.#.#.....", "#x#x......", "1 1 1", "SS-"},
        {"#.#.#.....", "x#x#xxxxxx", "1 1 1", "S-S"},
        {"#.#.#.....", "#x#x#x#xxx", "1 1 1", "---"},
    };
    for (const auto& c : cases) {
        const RowCheck check(c.solution, c.player);
        EXPECT_EQ(Values(check.row()), c.numbers) << c.solution << " / " << c.player;
        EXPECT_EQ(Flags(check.row()), c.flags) << c.solution << " / " << c.player;
    }
}

TEST(Streaks, RunScanStopsAtTheFirstCellTheFillerDoesNotAllow) {
    struct Case {
        const char* line;
        State filler;
        // The end is exclusive: the 2 in "#x##" covers cells 2 and 3 and is given as 2, 2, 4.
        std::vector<std::tuple<int, int, int>> runs;  // value, begin, end
    };
    // A scan that gets to the last cell without completing a run reports a single zero entry, even
    // if that cell is what stops it, as with "x" under Nothing. A stop before the last cell with
    // no run completed gives an empty list, as ".#x#" does under Cross.
    const Case cases[] = {
        {".#x#", State::Cross, {}},
        {"xxxx", State::Cross, {{0, 0, 0}}},
        {"#x##", State::Cross, {{1, 0, 1}, {2, 2, 4}}},
        {"#x#.", State::Cross, {{1, 0, 1}}},
        {"##x.", State::Cross, {{2, 0, 2}}},
        {"x###", State::Any, {{3, 1, 4}}},
        {"#.#x", State::Any, {{1, 0, 1}, {1, 2, 3}}},
        {"....", State::Nothing, {{0, 0, 0}}},
        {"..##", State::Nothing, {{2, 2, 4}}},
        {"xx#.", State::Cross, {{0, 2, 0}}},  // the open run is dropped on the last cell
        {"x", State::Nothing, {{0, 0, 0}}},
    };
    for (const auto& c : cases) {
        const auto runs = Streaks::lineToStreaks(Line(c.line), c.filler);
        std::vector<std::tuple<int, int, int>> found;
        for (const auto& run : runs) {
            // The scan only measures runs; it has no hints to compare them with, so it marks none
            // as solved.
            EXPECT_FALSE(run.streak.solved);
            found.emplace_back(run.streak.value, run.begin, run.end);
        }
        EXPECT_EQ(found, c.runs) << c.line;
    }
}

class StreaksGrid : public ::testing::Test {
protected:
    testing_support::InstalledServices services;
    // Row 1 is the only line without a box, which makes it the "0" line in these tests.
    BoardMap map = testing_support::Map({"##.", "...", "#.#"});
    BoardState state{3, 3, "grid", 0, nullptr};
};

TEST_F(StreaksGrid, HintsComeFromTheSolutionAndZeroLinesStartSatisfied) {
    const Streaks streaks(map, state);
    EXPECT_EQ(Values(*streaks.getRowStreak(0)), "2");
    EXPECT_EQ(Values(*streaks.getRowStreak(1)), "0");
    EXPECT_EQ(Values(*streaks.getRowStreak(2)), "1 1");
    EXPECT_EQ(Values(*streaks.getColStreak(0)), "1 1");
    EXPECT_EQ(Values(*streaks.getColStreak(1)), "1");
    EXPECT_EQ(Values(*streaks.getColStreak(2)), "1");
    // No update has been called yet, so this flag comes from the check made during construction.
    EXPECT_EQ(Flags(*streaks.getRowStreak(1)), "S");
    EXPECT_EQ(Flags(*streaks.getRowStreak(0)), "-");
    EXPECT_THROW(streaks.getRowStreak(3), std::out_of_range);
    EXPECT_THROW(streaks.getColStreak(-1), std::out_of_range);
}

TEST_F(StreaksGrid, ACellUpdateReplacesOnlyTheListsWhoseFlagsChanged) {
    Streaks streaks(map, state);
    // The comparisons below are between the returned pointers, not the contents, so equality shows
    // that a list was not replaced.
    const auto row0 = streaks.getRowStreak(0);
    const auto row2 = streaks.getRowStreak(2);
    const auto col1 = streaks.getColStreak(1);
    const auto col2 = streaks.getColStreak(2);
    state.set(2, 0, State::Cross);  // column 2 "1" stays unsolved, row 0 "2" stays unsolved
    streaks.update(2, 0);
    EXPECT_EQ(streaks.getRowStreak(0), row0);
    EXPECT_EQ(streaks.getColStreak(2), col2);
    state.set(1, 0, State::Box);  // column 1 whole-line match
    streaks.update(1, 0);
    EXPECT_NE(streaks.getColStreak(1), col1);
    EXPECT_EQ(Flags(*streaks.getColStreak(1)), "S");
    // Row 0 now reads undecided, box, cross: a run of 1 that cannot match the hint 2.
    EXPECT_EQ(streaks.getRowStreak(0), row0);
    EXPECT_EQ(streaks.getRowStreak(2), row2);
}

TEST_F(StreaksGrid, AFullUpdateGivesEveryLineANewListAndUsesOnlyItsFiller) {
    state.set(0, 0, State::Box);
    state.set(1, 0, State::Box);
    Streaks streaks(map, state);
    EXPECT_EQ(Flags(*streaks.getRowStreak(0)), "S");  // a whole-line match under Any
    const auto row1 = streaks.getRowStreak(1);
    // With Cross as the filler an undecided cell ends the scan, so row 0, "##.", loses its open
    // run of 2 at the last cell and no longer matches its hint.
    streaks.update(State::Cross);
    EXPECT_NE(streaks.getRowStreak(1), row1);
    EXPECT_EQ(Flags(*streaks.getRowStreak(1)), "-");  // "0" over undecided cells is not closed
    // A line completed without crossing its other cells reads as undecided until it changes again.
    EXPECT_EQ(Flags(*streaks.getRowStreak(0)), "-");
}

TEST_F(StreaksGrid, UpdatingEveryLineChecksEachAsACellChangeDoesAndKeepsUnchangedLists) {
    Streaks streaks(map, state);
    const auto row1 = streaks.getRowStreak(1);
    state.set(0, 0, State::Box);
    state.set(1, 0, State::Box);
    // Unlike the update with a filler above, this one still accepts "##." for the hint 2.
    streaks.updateAll();
    EXPECT_EQ(Flags(*streaks.getRowStreak(0)), "S") << "a line finished without crosses is satisfied";
    EXPECT_EQ(streaks.getRowStreak(1), row1) << "an unchanged line keeps its list";
}

TEST(Streaks, SolvedlStreakNeedsEveryEntry) {
    // An empty list counts as solved, since no entry is left open.
    EXPECT_TRUE(Streaks::SolvedlStreak({}));
    EXPECT_TRUE(Streaks::SolvedlStreak({{1, true}, {2, true}}));
    EXPECT_FALSE(Streaks::SolvedlStreak({{1, true}, {2, false}}));
}

}  // namespace

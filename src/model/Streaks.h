#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/Board.h"

class BoardMap;
class BoardState;

// The hint numbers of every row and column, computed from the solution, and which of them the
// player's grid satisfies. A line's shown list is replaced by a new object only when its contents
// change, so observers learn of a change by comparing the object they saw last.
class Streaks {
public:
    // A hint number and whether the player's line satisfies it.
    struct Streak {
        std::int32_t value = 0;
        bool solved = false;
        friend bool operator==(const Streak&, const Streak&) = default;
    };

    // A run of a line: its number and flag, and where it lies along the line.
    struct StreakPrivate {
        Streak streak;
        std::int32_t begin = 0;
        std::int32_t end = 0;  // one past the run's last cell
    };

    // The states of the run scanner.
    enum class CheckState { S_FILLER = 0, S_STREAK = 1, S_END = 2 };

    using Line = std::vector<Board::State>;
    using StreakList = std::vector<Streak>;
    using ShownList = std::shared_ptr<const StreakList>;

    // Builds the solution's runs and checks every line of state with the filler Any.
    Streaks(const BoardMap& map, const BoardState& state);

    // Re-checks column x and row y after cell (x, y) changed.
    void update(int x, int y);
    // Re-checks every column, then every row, with the given filler only.
    void update(Board::State filler);
    // Re-checks every line as a cell change checks it (whole first, then from the decided ends), so
    // that what the hints show is true after a restore or a resume.
    void updateAll();

    // The rows and the columns whose shown list was replaced since the last call, each once, in
    // ascending order.
    void takeChangedLines(std::vector<int>& rows, std::vector<int>& columns);

    // The shown list of row y or column x; throws std::out_of_range for a line outside the grid.
    const ShownList& getRowStreak(int y) const;
    const ShownList& getColStreak(int x) const;

    // True when every entry is solved (and for an empty list).
    static bool SolvedlStreak(const StreakList& streak);

    static std::vector<StreakPrivate> lineToStreaks(const Line& line, Board::State filler);
    static StreakList processStreak(const std::vector<StreakPrivate>& map, const Line& l, Board::State filler);
    static Line rowToLine(const Board& board, int y);
    static Line colToLine(const Board& board, int x);
    static void DebugStreak(const StreakList& streak);

private:
    // The shown list for a changed line: checked whole first, then from the decided ends.
    static StreakList checkLine(const std::vector<StreakPrivate>& map, const Line& line);
    static bool storeIfChanged(ShownList& shown, StreakList&& checked);
    void checkRow(int y);
    void checkColumn(int x);

    const BoardMap& m_map;
    const BoardState& m_state;
    std::vector<std::vector<StreakPrivate>> m_map_row_streaks;
    std::vector<std::vector<StreakPrivate>> m_map_col_streaks;
    std::vector<ShownList> m_state_row_streaks;
    std::vector<ShownList> m_state_col_streaks;
    std::vector<bool> m_changed_rows, m_changed_cols;
};

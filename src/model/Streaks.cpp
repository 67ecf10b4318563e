/*
 * Cuts lines of cells into runs of boxes and compares the player's runs with the solution's to
 * decide which hint numbers are satisfied. The solution is scanned once, in the constructor; later
 * checks read the player's grid afresh through the stored reference, so both boards must outlive
 * this object. A check replaces a shown list only if its flags differ and then marks the line, and
 * the marks gather until takeChangedLines collects them.
 */
#include "model/Streaks.h"

#include <algorithm>

#include "model/BoardMap.h"
#include "model/BoardState.h"

using State = Board::State;

Streaks::Streaks(const BoardMap& map, const BoardState& state) : m_map(map), m_state(state) {
    for (int x = 0; x < m_map.width(); ++x) {
        m_map_col_streaks.push_back(lineToStreaks(colToLine(m_map, x), State::Nothing));
    }
    for (int y = 0; y < m_map.height(); ++y) {
        m_map_row_streaks.push_back(lineToStreaks(rowToLine(m_map, y), State::Nothing));
    }
    // Comes last because it compares against the solution's runs; it also creates the shown lists
    // and change flags that the single-line checks index.
    update(State::Any);
}

// Scans from the front and stops at the first cell that is neither box nor separator, dropping a
// run still open there because it may yet grow. With the filler Cross, the line Box Box Cross Box
// Nothing gives one run, of 2 cells from 0 to 2.
std::vector<Streaks::StreakPrivate> Streaks::lineToStreaks(const Line& line, State filler) {
    std::vector<StreakPrivate> streaks;
    CheckState state = CheckState::S_FILLER;
    std::int32_t begin = 0;
    std::int32_t lastEnd = 0;
    const auto n = static_cast<std::int32_t>(line.size());
    for (std::int32_t i = 0; i < n; ++i) {
        const State cell = line[static_cast<size_t>(i)];
        // With Any even a box counts as separating, hence the extra box test where a run is
        // closed.
        const bool separates = filler == State::Any || cell == filler;
        switch (state) {
            case CheckState::S_FILLER:
                if (cell == State::Box) {
                    begin = i;
                    state = CheckState::S_STREAK;
                } else if (!separates) {
                    state = CheckState::S_END;
                }
                break;
            case CheckState::S_STREAK:
                if (separates && cell != State::Box) {
                    streaks.push_back({{i - begin, false}, begin, i});
                    lastEnd = i;
                    state = CheckState::S_FILLER;
                } else if (cell != State::Box) {
                    state = CheckState::S_END;
                }
                break;
            case CheckState::S_END:
                return streaks;
        }
    }
    // A run that touches the line's end has no separator after it, so it is closed here.
    if (state == CheckState::S_STREAK) {
        streaks.push_back({{n - begin, false}, begin, n});
        lastEnd = n;
    }
    // A line without boxes yields a single 0 instead of nothing, so it too has a number to
    // compare.
    if (streaks.empty()) {
        streaks.push_back({{0, false}, begin, lastEnd});
    }
    return streaks;
}

// Gives the runs found from the front to the first numbers and those found from the back to the
// last ones. For the numbers 1 3 2 and the filler Cross, a line of nine with a box and a cross in
// front, four undecided cells, then a cross and two boxes solves the 1 and the 2 and leaves the 3
// open.
Streaks::StreakList Streaks::processStreak(const std::vector<StreakPrivate>& map, const Line& l, State filler) {
    StreakList result;
    result.reserve(map.size());
    for (const StreakPrivate& run : map) {
        result.push_back(run.streak);
    }
    std::vector<StreakPrivate> forwardMatch(map.size());

    const std::vector<StreakPrivate> fwd = lineToStreaks(l, filler);
    const Line reversed(l.rbegin(), l.rend());
    std::vector<StreakPrivate> bwd = lineToStreaks(reversed, filler);
    const auto n = static_cast<std::int32_t>(l.size());
    // Turns positions in the reversed line into real ones: in a line of nine, 0 to 2 becomes 7 to
    // 9. begin is saved first because its field is overwritten before end is computed.
    for (StreakPrivate& run : bwd) {
        const std::int32_t begin = run.begin;
        run.begin = n - run.end;
        run.end = n - begin;
    }

    // More runs than numbers cannot be paired off, so the whole line stays unsolved; this also
    // keeps the indexes below in range.
    if (fwd.size() > map.size() || bwd.size() > map.size()) {
        return result;
    }
    // Undecided gaps count as separators here, so a run's place in the sequence means something
    // only when the counts agree.
    if (filler == State::Any && (fwd.size() != map.size() || bwd.size() != map.size())) {
        return result;
    }
    for (size_t k = 0; k < fwd.size(); ++k) {
        result[k].solved = result[k].value == fwd[k].streak.value;
        forwardMatch[k] = fwd[k];
    }
    for (size_t j = 0; j < bwd.size(); ++j) {
        const size_t k = map.size() - 1 - j;
        result[k].solved = result[k].value == bwd[j].streak.value;
        const StreakPrivate& slot = forwardMatch[k];
        // A number reached from both sides must be the same run: for a single 2, Box Box Cross
        // Nothing Cross Box Box finds runs at 0 to 2 and at 5 to 7, so it is not solved. Bounds of
        // 0 and 0 mean no forward run, or the 0 of an empty line, whose mirrored copy lies at the
        // line's end and would not match.
        if (slot.begin != 0 || slot.end != 0) {
            result[k].solved = result[k].solved && slot.begin == bwd[j].begin && slot.end == bwd[j].end;
        }
    }
    return result;
}

Streaks::Line Streaks::rowToLine(const Board& board, int y) {
    Line line;
    line.reserve(static_cast<size_t>(board.width()));
    for (int x = 0; x < board.width(); ++x) {
        line.push_back(board.get(x, y));
    }
    return line;
}

Streaks::Line Streaks::colToLine(const Board& board, int x) {
    Line line;
    line.reserve(static_cast<size_t>(board.height()));
    for (int y = 0; y < board.height(); ++y) {
        line.push_back(board.get(x, y));
    }
    return line;
}

Streaks::StreakList Streaks::checkLine(const std::vector<StreakPrivate>& map, const Line& line) {
    StreakList checked = processStreak(map, line, State::Any);
    // A full match counts without any crosses. Otherwise the first result is dropped whole: for 1
    // 2, the line Box Nothing Box Nothing would flag the 1, but the second pass finds no run
    // closed by a cross or an edge and flags neither.
    if (!SolvedlStreak(checked)) {
        checked = processStreak(map, line, State::Cross);
    }
    return checked;
}

// Compares contents, not pointers. The old list is never edited, so a holder of it keeps what it
// saw.
bool Streaks::storeIfChanged(ShownList& shown, StreakList&& checked) {
    if (*shown == checked) {
        return false;
    }
    shown = std::make_shared<const StreakList>(std::move(checked));
    return true;
}

void Streaks::checkRow(int y) {
    if (storeIfChanged(m_state_row_streaks.at(static_cast<size_t>(y)),
                       checkLine(m_map_row_streaks.at(static_cast<size_t>(y)), rowToLine(m_state, y)))) {
        // Stays set until collected, so a row checked several times in one operation is reported
        // once.
        m_changed_rows[static_cast<size_t>(y)] = true;
    }
}

void Streaks::checkColumn(int x) {
    if (storeIfChanged(m_state_col_streaks.at(static_cast<size_t>(x)),
                       checkLine(m_map_col_streaks.at(static_cast<size_t>(x)), colToLine(m_state, x)))) {
        m_changed_cols[static_cast<size_t>(x)] = true;
    }
}

void Streaks::update(int x, int y) {
    checkColumn(x);
    checkRow(y);
}

// Unlike the single-line checks, this makes new lists without comparing and marks all lines as
// changed.
void Streaks::update(State filler) {
    m_state_col_streaks.clear();
    for (int x = 0; x < m_map.width(); ++x) {
        m_state_col_streaks.push_back(std::make_shared<const StreakList>(
            processStreak(m_map_col_streaks[static_cast<size_t>(x)], colToLine(m_state, x), filler)));
    }
    m_state_row_streaks.clear();
    for (int y = 0; y < m_map.height(); ++y) {
        m_state_row_streaks.push_back(std::make_shared<const StreakList>(
            processStreak(m_map_row_streaks[static_cast<size_t>(y)], rowToLine(m_state, y), filler)));
    }
    m_changed_cols.assign(static_cast<size_t>(m_map.width()), true);
    m_changed_rows.assign(static_cast<size_t>(m_map.height()), true);
}

void Streaks::updateAll() {
    for (int x = 0; x < m_map.width(); ++x) {
        checkColumn(x);
    }
    for (int y = 0; y < m_map.height(); ++y) {
        checkRow(y);
    }
}

void Streaks::takeChangedLines(std::vector<int>& rows, std::vector<int>& columns) {
    // Appends without emptying lines first, and clears each flag as it is read so that the next
    // call starts afresh.
    const auto take = [](std::vector<bool>& changed, std::vector<int>& lines) {
        for (std::size_t i = 0; i < changed.size(); ++i) {
            if (changed[i]) {
                lines.push_back(static_cast<int>(i));
                changed[i] = false;
            }
        }
    };
    take(m_changed_rows, rows);
    take(m_changed_cols, columns);
}

const Streaks::ShownList& Streaks::getRowStreak(int y) const {
    return m_state_row_streaks.at(static_cast<size_t>(y));
}

const Streaks::ShownList& Streaks::getColStreak(int x) const {
    return m_state_col_streaks.at(static_cast<size_t>(x));
}

bool Streaks::SolvedlStreak(const StreakList& streak) {
    return std::all_of(streak.begin(), streak.end(), [](const Streak& s) { return s.solved; });
}

void Streaks::DebugStreak(const StreakList& streak) {
    for ([[maybe_unused]] const Streak& s : streak) {
    }
}

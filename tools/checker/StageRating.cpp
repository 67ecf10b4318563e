/*
 * Compares square pictures regardless of turns, mirroring and inversion, and rates how hard they
 * are to solve line by line. Pictures are flat and stored row by row, with cell x, y at x + y *
 * side. The comparisons look at the eight views that Transformed can give. The rating comes from
 * Depth, which makes clues from the picture and counts rounds of line solving, while the sweep
 * measures read CheckStage's passes through HowSolved, once for each order of rows and columns.
 */
#include "StageRating.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace checker {

Picture Transformed(const Picture& picture, int side, int turns, bool mirrored) {
    Picture out(picture.size());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Works back from a target cell to its source, so the result is the picture turned
            // first and mirrored afterwards. With side 3 and one turn, target 0, 0 reads source 0,
            // 2: the lower left corner moves to the upper left.
            int sx = mirrored ? side - 1 - x : x, sy = y;
            for (int t = 0; t < turns % 4; ++t) {
                // Reading the source a quarter counter-clockwise turns the result clockwise.
                const int nx = sy, ny = side - 1 - sx;
                sx = nx, sy = ny;
            }
            out[static_cast<size_t>(x + y * side)] = picture[static_cast<size_t>(sx + sy * side)];
        }
    }
    return out;
}

// Writes out all eight views and keeps the smallest string, so pictures of one side share a key
// exactly when one is a turn or mirror image of the other. '#' sorts before '.', which favours the
// view whose ink comes earliest.
std::string SymmetryKey(const Picture& picture, int side) {
    std::string best;
    for (const bool mirrored : {false, true}) {
        for (int turns = 0; turns < 4; ++turns) {
            const Picture t = Transformed(picture, side, turns, mirrored);
            std::string key(t.size(), '.');
            for (std::size_t i = 0; i < t.size(); ++i) {
                key[i] = t[i] ? '#' : '.';
            }
            if (best.empty() || key < best) {
                best = std::move(key);
            }
        }
    }
    return best;
}

std::string PuzzleKey(const Picture& picture, int side) {
    Picture inverse = picture;
    inverse.flip();
    // A picture and its inverse choose from the same two keys, so they end up with the same one.
    return std::min(SymmetryKey(picture, side), SymmetryKey(inverse, side));
}

// Finds the fewest cells in which a differs from b, over the eight views of b, each shifted by up
// to one cell in both directions, and over the inverses of those shifted views.
int NearestDistance(const Picture& a, const Picture& b, int side) {
    const int cells = side * side;
    int best = cells;
    for (const bool mirrored : {false, true}) {
        for (int turns = 0; turns < 4; ++turns) {
            const Picture t = Transformed(b, side, turns, mirrored);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int differ = 0;
                    for (int y = 0; y < side; ++y) {
                        for (int x = 0; x < side; ++x) {
                            const int sx = x - dx, sy = y - dy;
                            // Cells shifted in from outside count as empty and those pushed over
                            // the edge are lost. Only b is shifted, so the order of arguments can
                            // matter: a lone ink cell in a corner of b can be pushed out, giving 0
                            // against an empty a, but with the two swapped the distance is 1.
                            const bool shifted = sx >= 0 && sy >= 0 && sx < side && sy < side && t[static_cast<size_t>(sx + sy * side)];
                            differ += shifted != a[static_cast<size_t>(x + y * side)];
                        }
                    }
                    // Where differ cells disagree with a view, the rest disagree with its inverse:
                    // 22 of 25 differing gives 3. The result is therefore at most half the cells.
                    best = std::min({best, differ, cells - differ});
                }
            }
        }
    }
    return best;
}

namespace {

// Rows become columns: solving it rows first solves the picture columns first.
Picture Transposed(const Picture& picture, int side) {
    Picture out(picture.size());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            out[static_cast<size_t>(y + x * side)] = picture[static_cast<size_t>(x + y * side)];
        }
    }
    return out;
}

}  // namespace

Solving HowSolved(const Picture& picture, int side, bool rowsFirst) {
    const Picture read = rowsFirst ? picture : Transposed(picture, side);
    const StageReport report = CheckStage(side, side, read);
    Solving solving;
    solving.solvable = report.solvable;
    int before = 0;
    // The report holds running totals, which become the gain of each pass. Totals of 10, 10, 18,
    // 25 give 10, 8, 7, as a pass that decided nothing is left out.
    for (const int decided : report.decidedAfterPass) {
        if (decided > before) {
            solving.decided.push_back(decided - before);
        }
        before = decided;
    }
    return solving;
}

namespace {

// Depth's rounds with each row and each column held as words.
int DepthInWords(const std::vector<Clue>& rows, const std::vector<Clue>& columns, int side) {
    const std::size_t lines = static_cast<std::size_t>(side);
    // Each cell is held twice, as bit x in the words of row y and as bit y in those of column x.
    // Both copies must be written together, or rows and columns would solve different grids.
    std::vector<LineWords> gridRows(lines), gridColumns(lines);
    std::vector<char> rowDirty(lines, 1), columnDirty(lines, 1), rowTouched(lines), columnTouched(lines);
    int unknown = side * side;
    for (int round = 1;; ++round) {
        // Findings go into copies, so the columns cannot use what the rows found in the same
        // round. Otherwise the round count would depend on which lines are solved first.
        std::vector<LineWords> nextRows = gridRows, nextColumns = gridColumns;
        std::fill(rowTouched.begin(), rowTouched.end(), 0);
        std::fill(columnTouched.begin(), columnTouched.end(), 0);
        bool changed = false;
        for (const bool byRows : {true, false}) {
            const std::vector<char>& dirty = byRows ? rowDirty : columnDirty;
            for (std::size_t i = 0; i < lines; ++i) {
                if (!dirty[i]) {
                    continue;
                }
                LineWords line = byRows ? gridRows[i] : gridColumns[i];
                // A line the solver rejects gives 0, the same answer as getting stuck.
                if (!SolveLineWords(byRows ? rows[i] : columns[i], side, line)) {
                    return 0;
                }
                // Cells this round had not yet decided take what the line decides.
                const LineWords& next = byRows ? nextRows[i] : nextColumns[i];
                // Rows write their findings into nextColumns too, so a cell its column also
                // decides is no longer open here and is taken off unknown only once.
                const std::uint64_t open = ~(next.filled | next.empty);
                // Clearing the lowest set bit each time visits just the newly decided cells:
                // binary 1100 gives k = 2, then 3.
                for (std::uint64_t bits = (line.filled | line.empty) & open; bits != 0; bits &= bits - 1) {
                    const int k = std::countr_zero(bits);
                    const bool filled = (line.filled >> k) & 1;
                    const std::size_t x = byRows ? static_cast<std::size_t>(k) : i;
                    const std::size_t y = byRows ? i : static_cast<std::size_t>(k);
                    (filled ? nextRows[y].filled : nextRows[y].empty) |= std::uint64_t{1} << x;
                    (filled ? nextColumns[x].filled : nextColumns[x].empty) |= std::uint64_t{1} << y;
                    rowTouched[y] = 1;
                    columnTouched[x] = 1;
                    changed = true;
                    --unknown;
                }
            }
        }
        if (!changed) {
            return 0;  // stuck: not solvable by line logic
        }
        gridRows.swap(nextRows);
        gridColumns.swap(nextColumns);
        // The lines touched in this round are the ones to solve in the next. The old flags come
        // back as the touched lists, which is why they are cleared at the top of each round.
        rowDirty.swap(rowTouched);
        columnDirty.swap(columnTouched);
        if (unknown == 0) {
            return round;
        }
    }
}

}  // namespace

// Makes the clues from the picture itself and counts the rounds until no cell is unknown. A puzzle
// whose every cell falls in the first round has depth 1; 0 means that the lines alone do not
// finish it.
int Depth(const Picture& picture, int side) {
    std::vector<Clue> rows, columns;
    for (int i = 0; i < side; ++i) {
        std::vector<bool> row, column;
        for (int j = 0; j < side; ++j) {
            row.push_back(picture[static_cast<size_t>(j + i * side)]);
            column.push_back(picture[static_cast<size_t>(i + j * side)]);
        }
        rows.push_back(ClueOf(row));
        columns.push_back(ClueOf(column));
    }
    // Words serve only when the side and every clue fit them; other puzzles run the same rounds
    // cell by cell below. Both ways must give the same depth, so a change to the rules of one
    // belongs in the other.
    if (side <= kMaxWordLine && std::all_of(rows.begin(), rows.end(), ClueFitsWords) &&
        std::all_of(columns.begin(), columns.end(), ClueFitsWords)) {
        return DepthInWords(rows, columns, side);
    }
    // A round solves every line against the grid as the round found it. A line none of whose cells
    // changed in the round before gives what it gave then, so only the lines a round touched are
    // solved again.
    std::vector<Cell> grid(picture.size(), Cell::Unknown);
    // Every line starts dirty, since none has been solved yet.
    std::vector<char> rowDirty(static_cast<size_t>(side), 1), columnDirty(static_cast<size_t>(side), 1);
    std::vector<char> rowTouched(rowDirty.size()), columnTouched(columnDirty.size());
    std::vector<Cell> line(static_cast<size_t>(side));
    std::size_t unknown = grid.size();
    for (int round = 1;; ++round) {
        std::vector<Cell> next = grid;
        std::fill(rowTouched.begin(), rowTouched.end(), 0);
        std::fill(columnTouched.begin(), columnTouched.end(), 0);
        bool changed = false;
        for (const bool row : {true, false}) {
            const std::vector<char>& dirty = row ? rowDirty : columnDirty;
            for (int i = 0; i < side; ++i) {
                if (!dirty[static_cast<size_t>(i)]) {
                    continue;
                }
                for (int j = 0; j < side; ++j) {
                    line[static_cast<size_t>(j)] = grid[static_cast<size_t>(row ? j + i * side : i + j * side)];
                }
                if (!SolveLine(row ? rows[static_cast<size_t>(i)] : columns[static_cast<size_t>(i)], line)) {
                    return 0;
                }
                for (int j = 0; j < side; ++j) {
                    const std::size_t at = static_cast<size_t>(row ? j + i * side : i + j * side);
                    if (next[at] == Cell::Unknown && line[static_cast<size_t>(j)] != Cell::Unknown) {
                        next[at] = line[static_cast<size_t>(j)];
                        // The flat index gives back both lines of the cell: with side 10, index 37
                        // is row 3, column 7. Both have to be solved again.
                        rowTouched[at / static_cast<size_t>(side)] = 1;
                        columnTouched[at % static_cast<size_t>(side)] = 1;
                        changed = true;
                        --unknown;
                    }
                }
            }
        }
        if (!changed) {
            return 0;  // stuck: not solvable by line logic
        }
        grid = std::move(next);
        rowDirty.swap(rowTouched);
        columnDirty.swap(columnTouched);
        if (unknown == 0) {
            return round;
        }
    }
}

bool SolvedInOneSweep(const Picture& picture, int side) {
    for (const bool rowsFirst : {true, false}) {
        const Solving solving = HowSolved(picture, side, rowsFirst);
        // One order is enough: a picture that needs more sweeps rows first can still pass columns
        // first.
        if (solving.solvable && solving.sweeps() <= 1) {
            return true;
        }
    }
    return false;
}

double FirstSweepShare(const Picture& picture, int side) {
    double share = 0;
    for (const bool rowsFirst : {true, false}) {
        const Solving solving = HowSolved(picture, side, rowsFirst);
        if (!solving.solvable) {
            return 0;
        }
        // The larger share of the two orders wins: on a 10 by 10 picture, first gains of 40 and 55
        // cells give 0.55. The list of gains is empty when no pass decided a cell, so front()
        // needs the check.
        const int first = solving.decided.empty() ? 0 : solving.decided.front();
        share = std::max(share, static_cast<double>(first) / static_cast<double>(picture.size()));
    }
    return share;
}

int RatingOfDepth(int depth) {
    // Depth 0 marks a puzzle that the lines do not finish, and its rating of 0 stays apart from
    // the levels 1 to 5.
    if (depth <= 0) {
        return 0;
    }
    constexpr int kLeastDepth[] = {0, 5, 7, 9, 12};  // the depth each level from 1 starts at
    int level = 1;
    // Depth 8 reaches 5 and 7 but not 9, so it is level 3; from 12 on it is level 5. The level is
    // tested first to keep the index inside the table.
    while (level < 5 && depth >= kLeastDepth[level]) {
        ++level;
    }
    return level;
}

int Rating(const Picture& picture, int side) { return RatingOfDepth(Depth(picture, side)); }

}  // namespace checker

#include "model/LineSolver.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace checker {

Clue ClueOf(const std::vector<bool>& line) {
    Clue clue;
    int run = 0;
    for (const bool filled : line) {
        if (filled) {
            ++run;
        } else if (run > 0) {
            clue.push_back(run);
            run = 0;
        }
    }
    // A run that reaches the end of the line has no empty cell after it to close it. Filled,
    // filled, empty, filled gives 2, 1, and the 1 is added here.
    if (run > 0) {
        clue.push_back(run);
    }
    return clue;
}

namespace {

// The tables of one line solve, kept between solves so that solving allocates nothing once they
// have grown to the longest line.
struct Scratch {
    std::vector<int> emptyBefore;
    std::vector<char> fwd, bwd, mayEmpty;
    std::vector<int> fillCover;
    std::vector<Cell> decided;
};

// Sets v to size zeros, keeping its storage.
template <class T>
void Zeroed(std::vector<T>& v, std::size_t size) {
    v.assign(size, T{});
}

}  // namespace

bool SolveLineByTables(const Clue& clue, std::vector<Cell>& line) {
    static thread_local Scratch scratch;
    const int n = static_cast<int>(line.size());
    const int k = static_cast<int>(clue.size());
    // emptyBefore[i]: cells known empty among [0, i), so "can [a, b) be filled" is a subtraction.
    std::vector<int>& emptyBefore = scratch.emptyBefore;
    Zeroed(emptyBefore, static_cast<size_t>(n) + 1);
    for (int i = 0; i < n; ++i) {
        emptyBefore[static_cast<size_t>(i) + 1] = emptyBefore[static_cast<size_t>(i)] + (line[static_cast<size_t>(i)] == Cell::Empty);
    }
    auto canFill = [&](int from, int to) {
        return to <= n && emptyBefore[static_cast<size_t>(to)] == emptyBefore[static_cast<size_t>(from)];
    };
    auto canEmpty = [&](int i) { return line[static_cast<size_t>(i)] != Cell::Filled; };
    const auto at = [&](std::vector<char>& table, int i, int j) -> char& {
        return table[static_cast<size_t>(i) * static_cast<size_t>(k + 1) + static_cast<size_t>(j)];
    };
    // fwd(i, j): the first i cells hold exactly the first j runs, and a run may start at i.
    // bwd(i, j): the cells from i on hold exactly runs j.., with a run allowed to start at i.
    std::vector<char>& fwd = scratch.fwd;
    std::vector<char>& bwd = scratch.bwd;
    Zeroed(fwd, static_cast<size_t>(n + 1) * static_cast<size_t>(k + 1));
    Zeroed(bwd, fwd.size());
    auto after = [&](int start, int j) {
        const int end = start + clue[static_cast<size_t>(j)];
        return end == n ? n : end + 1;
    };
    auto fits = [&](int start, int j) {
        const int end = start + clue[static_cast<size_t>(j)];
        return canFill(start, end) && (end == n || (end < n && canEmpty(end)));
    };
    at(fwd, 0, 0) = 1;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j <= k; ++j) {
            if (!at(fwd, i, j)) {
                continue;
            }
            if (canEmpty(i)) {
                at(fwd, i + 1, j) = 1;
            }
            if (j < k && fits(i, j)) {
                at(fwd, after(i, j), j + 1) = 1;
            }
        }
    }
    if (!at(fwd, n, k)) {
        return false;
    }
    at(bwd, n, k) = 1;
    for (int i = n - 1; i >= 0; --i) {
        for (int j = k; j >= 0; --j) {
            bool ok = canEmpty(i) && at(bwd, i + 1, j);
            if (!ok && j < k && fits(i, j)) {
                ok = at(bwd, after(i, j), j + 1) != 0;
            }
            at(bwd, i, j) = ok;
        }
    }
    std::vector<char>& mayEmpty = scratch.mayEmpty;
    std::vector<int>& fillCover = scratch.fillCover;  // difference array of possible runs
    Zeroed(mayEmpty, static_cast<size_t>(n));
    Zeroed(fillCover, static_cast<size_t>(n) + 1);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j <= k; ++j) {
            if (!at(fwd, i, j)) {
                continue;
            }
            if (canEmpty(i) && at(bwd, i + 1, j)) {
                mayEmpty[static_cast<size_t>(i)] = 1;
            }
            if (j < k && fits(i, j) && at(bwd, after(i, j), j + 1)) {
                const int end = i + clue[static_cast<size_t>(j)];
                ++fillCover[static_cast<size_t>(i)];
                --fillCover[static_cast<size_t>(end)];
                if (end < n) {
                    mayEmpty[static_cast<size_t>(end)] = 1;  // the gap that closes the run
                }
            }
        }
    }
    std::vector<Cell>& solved = scratch.decided;
    solved.assign(line.begin(), line.end());
    int cover = 0;
    for (int i = 0; i < n; ++i) {
        cover += fillCover[static_cast<size_t>(i)];
        const bool mayFill = cover > 0;
        const bool mayBeEmpty = mayEmpty[static_cast<size_t>(i)] != 0;
        if (!mayFill && !mayBeEmpty) {
            return false;
        }
        if (mayFill != mayBeEmpty) {
            solved[static_cast<size_t>(i)] = mayFill ? Cell::Filled : Cell::Empty;
        }
    }
    std::copy(solved.begin(), solved.end(), line.begin());
    return true;
}

namespace {

// The same solve for a line of at most kMaxWordLine cells, with a line's positions as the bits of a
// word: bit i stands for cell i, or for the boundary before cell i (bit n: the line's end). Each
// table of the general solve becomes one word per run.
using Bits = std::uint64_t;

// The positions reached from those of `from`, stepping right over cells of `passable`: position
// i + 1 is reached from i when cell i is passable. Each step doubles the distance, `passable` then
// holding the cells that start a passable stretch of that length.
Bits FillRight(Bits from, Bits passable) {
    for (int step = 1; passable != 0; step *= 2) {
        from |= (from & passable) << step;
        passable &= passable >> step;
    }
    return from;
}

// The positions reached from those of `from`, stepping left over cells of `passable`: position i
// is reached from i + 1 when cell i is passable.
Bits FillLeft(Bits from, Bits passable) {
    for (int step = 1; passable != 0; step *= 2) {
        from |= (from >> step) & passable;
        passable &= passable >> step;
    }
    return from;
}

// Bits set from bit 0 on: each of `bits` spread over the `length` bits from it up.
Bits Spread(Bits bits, int length) {
    Bits spread = bits;
    int covered = 1;
    while (covered * 2 <= length) {
        spread |= spread << covered;
        covered *= 2;
    }
    return covered < length ? spread | (spread << (length - covered)) : spread;
}

// The positions from which `length` cells are all in `cells`.
Bits Runs(Bits cells, int length) {
    Bits runs = cells;
    int covered = 1;
    while (covered * 2 <= length) {
        runs &= runs >> covered;
        covered *= 2;
    }
    return covered < length ? runs & (runs >> (length - covered)) : runs;
}

}  // namespace

bool ClueFitsWords(const Clue& clue) {
    return clue.size() <= static_cast<std::size_t>(kMaxWordLine) &&
           std::all_of(clue.begin(), clue.end(), [](int run) { return run > 0 && run <= kMaxWordLine; });
}

bool SolveLineWords(const Clue& clue, int length, LineWords& line) {
    const int n = length;
    const int k = static_cast<int>(clue.size());
    const Bits cells = (Bits{1} << n) - 1;
    const Bits end = Bits{1} << n;
    const Bits canEmpty = cells & ~line.filled;
    const Bits canFill = cells & ~line.empty;
    // starts[j]: where run j fits, its cells fillable and the cell after it the end or emptiable.
    Bits starts[kMaxWordLine];
    for (int j = 0; j < k; ++j) {
        const int run = clue[static_cast<size_t>(j)];
        starts[j] = Runs(canFill, run) & ((canEmpty | end) >> run);
    }
    // The position after run j placed at the starts in `at`: past its closing empty cell, or the end.
    const auto after = [&](Bits at, int j) {
        const Bits runEnds = at << clue[static_cast<size_t>(j)];
        return ((runEnds & cells) << 1) | (runEnds & end);
    };
    // The starts of run j whose following position is in `next`.
    const auto before = [&](Bits next, int j) {
        const int run = clue[static_cast<size_t>(j)];
        return (next >> (run + 1)) | ((next & end) >> run);
    };
    // forward[j]: positions where the cells before hold exactly runs 0..j-1 and run j may start.
    // backward[j]: positions from which the cells on hold exactly runs j..k-1.
    Bits forward[kMaxWordLine + 1], backward[kMaxWordLine + 1];
    forward[0] = FillRight(1, canEmpty);
    for (int j = 0; j < k; ++j) {
        forward[j + 1] = FillRight(after(forward[j] & starts[j], j), canEmpty);
    }
    if ((forward[k] & end) == 0) {
        return false;
    }
    backward[k] = FillLeft(end, canEmpty);
    for (int j = k - 1; j >= 0; --j) {
        backward[j] = FillLeft(starts[j] & before(backward[j + 1], j), canEmpty);
    }
    Bits mayFill = 0, mayEmpty = 0;
    for (int j = 0; j <= k; ++j) {
        mayEmpty |= forward[j] & canEmpty & (backward[j] >> 1);
        if (j == k) {
            break;
        }
        const int run = clue[static_cast<size_t>(j)];
        const Bits placed = forward[j] & starts[j] & before(backward[j + 1], j);
        mayFill |= Spread(placed, run);
        mayEmpty |= (placed << run) & cells;  // the gap that closes the run
    }
    if (((mayFill | mayEmpty) & cells) != cells) {
        return false;
    }
    line.filled |= mayFill & ~mayEmpty & cells;
    line.empty |= mayEmpty & ~mayFill & cells;
    return true;
}

namespace {

bool SolveShortLine(const Clue& clue, std::vector<Cell>& line) {
    const int n = static_cast<int>(line.size());
    LineWords words;
    for (int i = 0; i < n; ++i) {
        words.filled |= Bits{line[static_cast<size_t>(i)] == Cell::Filled} << i;
        words.empty |= Bits{line[static_cast<size_t>(i)] == Cell::Empty} << i;
    }
    if (!SolveLineWords(clue, n, words)) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if ((words.filled >> i) & 1) {
            line[static_cast<size_t>(i)] = Cell::Filled;
        } else if ((words.empty >> i) & 1) {
            line[static_cast<size_t>(i)] = Cell::Empty;
        }
    }
    return true;
}

}  // namespace

bool SolveLine(const Clue& clue, std::vector<Cell>& line) {
    const bool inWords = line.size() <= static_cast<std::size_t>(kMaxWordLine) && ClueFitsWords(clue);
    return inWords ? SolveShortLine(clue, line) : SolveLineByTables(clue, line);
}

namespace {

// Whether a line with every cell decided shows exactly the runs of clue.
bool Agrees(const Clue& clue, const std::vector<Cell>& line) {
    std::size_t next = 0;
    int run = 0;
    for (const Cell cell : line) {
        if (cell == Cell::Filled) {
            ++run;
            continue;
        }
        if (run > 0) {
            if (next >= clue.size() || clue[next] != run) {
                return false;
            }
            ++next;
            run = 0;
        }
    }
    if (run > 0) {
        if (next >= clue.size() || clue[next] != run) {
            return false;
        }
        ++next;
    }
    return next == clue.size();
}

}  // namespace

int GridResult::undecided() const {
    return static_cast<int>(std::count(cells.begin(), cells.end(), Cell::Unknown));
}

namespace {

bool FitsWords(int width, int height, const std::vector<Clue>& rows, const std::vector<Clue>& columns) {
    return width <= kMaxWordLine && height <= kMaxWordLine && std::all_of(rows.begin(), rows.end(), ClueFitsWords) &&
           std::all_of(columns.begin(), columns.end(), ClueFitsWords);
}

// A grid as words twice over, each row's and each column's, kept in step.
struct GridWords {
    std::vector<LineWords> rows, columns;
    GridWords(int width, int height)
        : rows(static_cast<size_t>(height)), columns(static_cast<size_t>(width)) {}
    // Marks cell (x, y), known in neither, as known filled or empty in both.
    void Learn(int x, int y, bool filled) {
        const Bits column = Bits{1} << x, row = Bits{1} << y;
        (filled ? rows[static_cast<size_t>(y)].filled : rows[static_cast<size_t>(y)].empty) |= column;
        (filled ? columns[static_cast<size_t>(x)].filled : columns[static_cast<size_t>(x)].empty) |= row;
    }
    int decided() const {
        int count = 0;
        for (const LineWords& row : rows) {
            count += std::popcount(row.filled | row.empty);
        }
        return count;
    }
    std::vector<Cell> Cells() const {
        std::vector<Cell> cells;
        cells.reserve(rows.size() * columns.size());
        for (const LineWords& row : rows) {
            for (std::size_t x = 0; x < columns.size(); ++x) {
                cells.push_back((row.filled >> x) & 1 ? Cell::Filled : (row.empty >> x) & 1 ? Cell::Empty : Cell::Unknown);
            }
        }
        return cells;
    }
};

// What a line's solve newly decided: the bits known now and not before.
struct Learned {
    Bits filled, empty;
};
Learned NewlyKnown(const LineWords& before, const LineWords& after) {
    return {after.filled & ~before.filled, after.empty & ~before.empty};
}

// SolveGrid for a grid whose lines and clues fit words: the same sweeps, in the same order.
GridResult SolveGridInWords(int width, int height, const std::vector<Clue>& rows, const std::vector<Clue>& columns) {
    GridResult result;
    GridWords grid(width, height);
    std::vector<char> rowDirty(static_cast<size_t>(height), 1);
    std::vector<char> columnDirty(static_cast<size_t>(width), 1);
    // Solves every dirty line of one direction; a cell it decides makes its crossing line dirty.
    auto sweep = [&](bool byRows, bool& swept, bool& crossed) {
        std::vector<char>& dirty = byRows ? rowDirty : columnDirty;
        std::vector<char>& crossing = byRows ? columnDirty : rowDirty;
        const std::vector<Clue>& clues = byRows ? rows : columns;
        for (std::size_t i = 0; i < dirty.size(); ++i) {
            if (!dirty[i]) {
                continue;
            }
            dirty[i] = 0;
            swept = true;
            ++result.lineSolves;
            LineWords line = byRows ? grid.rows[i] : grid.columns[i];
            if (!SolveLineWords(clues[i], byRows ? width : height, line)) {
                return false;
            }
            const Learned learned = NewlyKnown(byRows ? grid.rows[i] : grid.columns[i], line);
            for (Bits bits = learned.filled | learned.empty; bits != 0; bits &= bits - 1) {
                const int k = std::countr_zero(bits);
                const bool filled = (learned.filled >> k) & 1;
                byRows ? grid.Learn(k, static_cast<int>(i), filled) : grid.Learn(static_cast<int>(i), k, filled);
                crossing[static_cast<size_t>(k)] = 1;
                crossed = true;
            }
        }
        return true;
    };
    for (bool more = true; more;) {
        bool swept = false, unusedCrossed = false;
        more = false;
        if (!sweep(true, swept, unusedCrossed) || !sweep(false, swept, more)) {
            result.consistent = false;
            result.cells = grid.Cells();
            return result;
        }
        if (swept) {
            ++result.passes;
            result.decidedAfterPass.push_back(grid.decided());
        }
    }
    result.cells = grid.Cells();
    result.solved = result.undecided() == 0;
    return result;
}

}  // namespace

GridResult SolveGrid(int width, int height, const std::vector<Clue>& rows, const std::vector<Clue>& columns) {
    if (FitsWords(width, height, rows, columns)) {
        return SolveGridInWords(width, height, rows, columns);
    }
    return SolveGridInCells(width, height, rows, columns);
}

GridResult SolveGridInCells(int width, int height, const std::vector<Clue>& rows, const std::vector<Clue>& columns) {
    GridResult result;
    result.cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Cell::Unknown);
    std::vector<char> rowDirty(static_cast<size_t>(height), 1);
    std::vector<char> columnDirty(static_cast<size_t>(width), 1);
    std::vector<Cell> line;
    // Solves every dirty line of one direction; a cell that changes makes its crossing line dirty.
    // Returns false on a contradiction; sets swept when a line was solved and crossed when a
    // crossing line became dirty.
    auto sweep = [&](int lines, int length, const std::vector<Clue>& clues, std::vector<char>& dirty,
                     std::vector<char>& crossing, auto cellAt, bool& swept, bool& crossed) {
        for (int i = 0; i < lines; ++i) {
            if (!dirty[static_cast<size_t>(i)]) {
                continue;
            }
            dirty[static_cast<size_t>(i)] = 0;
            swept = true;
            line.resize(static_cast<size_t>(length));
            for (int k = 0; k < length; ++k) {
                line[static_cast<size_t>(k)] = cellAt(i, k);
            }
            ++result.lineSolves;
            // A line decided whole (by its crossing lines) has only to agree with its clue.
            if (std::find(line.begin(), line.end(), Cell::Unknown) == line.end()) {
                if (!Agrees(clues[static_cast<size_t>(i)], line)) {
                    return false;
                }
                continue;
            }
            if (!SolveLine(clues[static_cast<size_t>(i)], line)) {
                return false;
            }
            for (int k = 0; k < length; ++k) {
                if (line[static_cast<size_t>(k)] != cellAt(i, k)) {
                    cellAt(i, k) = line[static_cast<size_t>(k)];
                    crossing[static_cast<size_t>(k)] = 1;
                    crossed = true;
                }
            }
        }
        return true;
    };
    auto rowCell = [&](int y, int x) -> Cell& { return result.cells[static_cast<size_t>(x + y * width)]; };
    auto columnCell = [&](int x, int y) -> Cell& { return result.cells[static_cast<size_t>(x + y * width)]; };
    for (bool more = true; more;) {
        bool swept = false, unusedCrossed = false;
        more = false;
        if (!sweep(height, width, rows, rowDirty, columnDirty, rowCell, swept, unusedCrossed) ||
            !sweep(width, height, columns, columnDirty, rowDirty, columnCell, swept, more)) {
            result.consistent = false;
            return result;
        }
        if (swept) {
            ++result.passes;
            result.decidedAfterPass.push_back(static_cast<int>(result.cells.size()) - result.undecided());
        }
    }
    result.solved = result.undecided() == 0;
    return result;
}

StageReport CheckStage(int width, int height, const std::vector<bool>& picture) {
    StageReport report;
    report.empty = std::none_of(picture.begin(), picture.end(), [](bool b) { return b; });
    std::vector<Clue> rows, columns;
    std::vector<bool> line;
    for (int y = 0; y < height; ++y) {
        // The picture must hold at least width * height cells; the slices are taken without a
        // check.
        line.assign(picture.begin() + y * width, picture.begin() + (y + 1) * width);
        rows.push_back(ClueOf(line));
    }
    for (int x = 0; x < width; ++x) {
        line.clear();
        for (int y = 0; y < height; ++y) {
            line.push_back(picture[static_cast<size_t>(x + y * width)]);
        }
        columns.push_back(ClueOf(line));
    }
    const GridResult grid = SolveGrid(width, height, rows, columns);
    report.passes = grid.passes;
    report.undecided = grid.undecided();
    report.cells = grid.cells;
    report.decidedAfterPass = grid.decidedAfterPass;
    // A picture without boxes also passes, since an empty clue decides its whole line as Empty;
    // that is why empty is reported separately.
    report.solvable = grid.consistent && grid.solved;
    if (report.solvable) {
        for (std::size_t i = 0; i < picture.size(); ++i) {
            if ((grid.cells[i] == Cell::Filled) != picture[i]) {
                report.solvable = false;  // cannot happen for clues of the picture itself
            }
        }
    }
    return report;
}

}  // namespace checker

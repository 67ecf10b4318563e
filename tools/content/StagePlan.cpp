/*
 * Makes the 20 by 20 stages of a crest picture solvable by line logic and then settles how each is
 * played. Repair edits the crest in place until PreferredKind accepts the stage. PlanCrest only
 * reads the crest, and takes its stages in order because a puzzle played earlier rules out its
 * turns and mirrors later. PlanCrest does not look at whether PreferredKind succeeded, so an
 * unrepaired stage quietly ends up Open; run Repair on every stage first.
 */
#include "StagePlan.h"

#include <utility>

#include "LineSolver.h"
#include "StageRating.h"

namespace content {

namespace {

// A repeat may be played inverted only while the player fills no more than this share of its grid.
constexpr double kMostFilledInverse = 0.65;

}  // namespace

// Stage numbers run in reading order: stage 7 is column 2, row 1, so its corner is at (40, 20).
// Nothing is range checked, so stage must be 0 to 24 and crest must hold the full 100 by 100
// cells.
Bitmap Crop(const Bitmap& crest, int stage) {
    const int ox = (stage % kStagesPerSide) * kStage, oy = (stage / kStagesPerSide) * kStage;
    Bitmap cells(kStage * kStage);
    for (int y = 0; y < kStage; ++y) {
        for (int x = 0; x < kStage; ++x) {
            cells[static_cast<size_t>(x + y * kStage)] = crest[static_cast<size_t>(ox + x + (oy + y) * kCrest)];
        }
    }
    return cells;
}

Bitmap Inverted(const Bitmap& b) {
    Bitmap out(b.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        out[i] = !b[i];
    }
    return out;
}

// b needs at least one cell, since its size is the divisor.
double Filled(const Bitmap& b) {
    std::size_t n = 0;
    for (const bool v : b) {
        n += v;
    }
    return static_cast<double>(n) / static_cast<double>(b.size());
}

bool PreferredKind(const Bitmap& cells, int& kind) {
    const checker::StageReport direct = checker::CheckStage(kStage, kStage, cells);
    if (direct.empty) {
        kind = Open;
        return true;
    }
    const checker::StageReport inverse = checker::CheckStage(kStage, kStage, Inverted(cells));
    const bool inverseUsable = inverse.solvable && !inverse.empty;
    // With 240 of 400 cells filled the share is 0.6, so a usable inverse wins and the player fills
    // 160 cells. Below that share the inverse is taken only when the picture itself cannot be
    // solved.
    if (inverseUsable && (Filled(cells) >= 0.6 || !direct.solvable)) {
        kind = TargetHanten;
        return true;
    }
    if (direct.solvable) {
        kind = Target;
        return true;
    }
    // kind is left as the caller set it, which is why PlanCrest starts it at Open.
    return false;
}

// Each step flips the undecided cell that leaves the fewest undecided cells, preferring a flip that
// agrees with its neighbours so the outline stays smooth.
int Repair(Bitmap& crest, int stage) {
    const int ox = (stage % kStagesPerSide) * kStage, oy = (stage / kStagesPerSide) * kStage;
    int flips = 0;
    int kind = Open;
    while (!PreferredKind(Crop(crest, stage), kind)) {
        // At most 24 flips are made. On -1 the flips already made stay in crest.
        if (++flips > 24) {
            return -1;
        }
        const Bitmap cells = Crop(crest, stage);
        const checker::StageReport report = checker::CheckStage(kStage, kStage, cells);
        int best = -1;
        double bestScore = 1e9;
        for (int i = 0; i < kStage * kStage; ++i) {
            if (report.cells[static_cast<size_t>(i)] != checker::Cell::Unknown) {
                continue;
            }
            Bitmap trial = cells;
            trial[static_cast<size_t>(i)] = !trial[static_cast<size_t>(i)];
            int unused = Open;
            const bool done = PreferredKind(trial, unused);
            // A trial that settles the stage counts as nothing left, even when it is the inverse
            // that became solvable.
            const int left = done ? 0 : checker::CheckStage(kStage, kStage, trial).undecided;
            const int x = i % kStage, y = i / kStage;
            int agree = 0;
            // Neighbours come from the whole crest, so an outline crossing into the next stage
            // counts too; those beyond the crest's edge are skipped.
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = ox + x + dx, ny = oy + y + dy;
                if (nx >= 0 && ny >= 0 && nx < kCrest && ny < kCrest) {
                    agree += crest[static_cast<size_t>(nx + ny * kCrest)] == trial[static_cast<size_t>(i)];
                }
            }
            // Agreement is at most 4 and an undecided cell costs 10, so neighbours only break
            // ties: 2 left with no agreement scores 20 and beats 3 left with full agreement at 26.
            const double score = left * 10.0 - agree;
            if (score < bestScore) {
                bestScore = score;
                best = i;
            }
        }
        if (best < 0) {
            return -1;
        }
        const std::size_t at = static_cast<size_t>(ox + best % kStage + (oy + best / kStage) * kCrest);
        crest[at] = !crest[at];
    }
    return flips;
}

CrestPlan PlanCrest(const Bitmap& crest) {
    CrestPlan plan;
    std::set<std::string> played;
    for (int stage = 0; stage < kStages; ++stage) {
        const Bitmap cells = Crop(crest, stage);
        int preferred = Open;
        PreferredKind(cells, preferred);
        int chosen = Open, level = 0;
        bool wasOneSweep = false, wasRepeat = false;
        std::string chosenKey;
        if (preferred != Open) {
            const int other = preferred == Target ? TargetHanten : Target;
            for (const int kind : {preferred, other}) {
                const Bitmap puzzle = kind == TargetHanten ? Inverted(cells) : cells;
                // The limit binds only the second choice: 260 of 400 cells is exactly 0.65 and
                // still passes, 261 does not.
                if (kind == other && Filled(puzzle) > kMostFilledInverse) {
                    continue;
                }
                const int rating = checker::Rating(puzzle, kStage);
                if (rating == 0 || Filled(puzzle) == 0) {
                    continue;
                }
                if (checker::SolvedInOneSweep(puzzle, kStage)) {
                    wasOneSweep = true;
                    continue;
                }
                std::string key = checker::SymmetryKey(puzzle, kStage);
                if (played.count(key) != 0) {
                    wasRepeat = true;
                    continue;
                }
                chosen = kind, level = rating, chosenKey = std::move(key);
                break;
            }
        }
        if (chosen != Open) {
            played.insert(chosenKey);
            plan.keys.push_back(chosenKey);
        } else if (wasRepeat) {
            // A stage is counted once at most; when one polarity is a repeat and the other a
            // single sweep, it counts as a repeat.
            ++plan.repeats;
        } else if (wasOneSweep) {
            ++plan.oneSweep;
        }
        // Kinds and levels grow by one for every stage, so their index is the stage number. The
        // keys grow only for playable stages and cannot be indexed that way.
        plan.kinds.push_back(chosen);
        plan.levels.push_back(level);
    }
    return plan;
}

}  // namespace content

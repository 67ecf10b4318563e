#include "StagePlan.h"

#include <algorithm>
#include <utility>

#include "LineSolver.h"
#include "StageRating.h"

namespace content {

namespace {

// A crest plays a stage that nearly repeats one of its own only while it has fewer playable stages
// than this, or shows more than this share of its ink before play.
constexpr int kLeastPlayable = 8;
constexpr double kMostShownBeforeNearRepeats = 0.22;
// Puzzles that differ in this many cells or fewer, at best, are near repeats.
constexpr int kNearRepeatCells = 12;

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

std::vector<int> PlayableKinds(const Bitmap& cells) {
    const double fill = Filled(cells);
    const auto fits = [](double share) { return share >= kLeastFill && share <= kMostFill; };
    std::vector<int> kinds;
    if (fill > 0.5 && fits(1 - fill)) {
        kinds.push_back(TargetHanten);
    }
    if (fits(fill)) {
        kinds.push_back(Target);
    }
    return kinds;
}

Bitmap PuzzleOf(const Bitmap& cells, int kind) { return kind == TargetHanten ? Inverted(cells) : cells; }

namespace {

// What line logic reaches in the stage's playable kind that it gets furthest with; nothing undecided
// when the stage has no playable kind.
checker::StageReport BestReport(const Bitmap& cells) {
    checker::StageReport best;
    best.undecided = kStage * kStage + 1;
    for (const int kind : PlayableKinds(cells)) {
        checker::StageReport report = checker::CheckStage(kStage, kStage, PuzzleOf(cells, kind));
        if (report.undecided < best.undecided) {
            best = std::move(report);
        }
    }
    if (best.undecided > kStage * kStage) {
        best.undecided = 0;
        best.cells.assign(cells.size(), checker::Cell::Filled);
    }
    return best;
}

}  // namespace

// Each step flips the pixel that leaves the fewest undecided cells, preferring a flip that agrees
// with its neighbours so the outline stays smooth.
int Repair(Bitmap& crest, int stage) {
    const Bitmap drawn = crest;
    const auto giveUp = [&] {
        crest = drawn;
        return -1;
    };
    const int ox = (stage % kStagesPerSide) * kStage, oy = (stage / kStagesPerSide) * kStage;
    int flips = 0;
    for (checker::StageReport report = BestReport(Crop(crest, stage)); report.undecided > 0;
         report = BestReport(Crop(crest, stage))) {
        if (++flips > 24) {
            return giveUp();
        }
        const Bitmap cells = Crop(crest, stage);
        int best = -1;
        double bestScore = 1e9;
        for (int i = 0; i < kStage * kStage; ++i) {
            if (report.cells[static_cast<size_t>(i)] != checker::Cell::Unknown) {
                continue;
            }
            Bitmap trial = cells;
            trial[static_cast<size_t>(i)] = !trial[static_cast<size_t>(i)];
            const int x = i % kStage, y = i / kStage;
            int agree = 0;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = ox + x + dx, ny = oy + y + dy;
                if (nx >= 0 && ny >= 0 && nx < kCrest && ny < kCrest) {
                    agree += crest[static_cast<size_t>(nx + ny * kCrest)] == trial[static_cast<size_t>(i)];
                }
            }
            if (PlayableKinds(trial).empty()) {
                continue;  // a flip must not make the stage Open
            }
            const double score = BestReport(trial).undecided * 10.0 - agree;
            if (score < bestScore) {
                bestScore = score;
                best = i;
            }
        }
        if (best < 0) {
            return giveUp();
        }
        const std::size_t at = static_cast<size_t>(ox + best % kStage + (oy + best / kStage) * kCrest);
        crest[at] = !crest[at];
    }
    return flips;
}

namespace {

// A stage held back because it nearly repeats a stage its crest plays: how it would be played.
struct NearRepeat {
    int stage = 0;
    int kind = Open;
    int depth = 0;
    std::string key;
    std::string of;  // the stage it nearly repeats, as "stage 9"
    int ink = 0;
};

int InkOf(const Bitmap& cells) { return static_cast<int>(std::count(cells.begin(), cells.end(), true)); }

// The share of the crest's ink its Open stages show.
double OpenShare(const Bitmap& crest, const std::vector<int>& kinds) {
    int ink = 0, shown = 0;
    for (int stage = 0; stage < kStages; ++stage) {
        const int n = InkOf(Crop(crest, stage));
        ink += n;
        shown += kinds[static_cast<size_t>(stage)] == Open ? n : 0;
    }
    return ink == 0 ? 0.0 : static_cast<double>(shown) / ink;
}

}  // namespace

CrestPlan PlanCrest(const Bitmap& crest, const std::string& name, PlayedPuzzles& played) {
    CrestPlan plan;
    std::vector<std::pair<int, Bitmap>> crestPuzzles;  // the crest's playable stages so far
    std::vector<NearRepeat> nearRepeats;
    for (int stage = 0; stage < kStages; ++stage) {
        const Bitmap cells = Crop(crest, stage);
        const std::vector<int> kinds = PlayableKinds(cells);
        int chosen = Open, depth = 0;
        bool shallow = false, repeat = false;
        std::string chosenKey, repeated;
        NearRepeat near;
        for (const int kind : kinds) {
            const Bitmap puzzle = PuzzleOf(cells, kind);
            const int puzzleDepth = checker::Depth(puzzle, kStage);
            if (puzzleDepth == 0) {
                continue;
            }
            if (checker::FirstSweepShare(puzzle, kStage) >= kMostFirstSweep) {
                shallow = true;
                continue;
            }
            std::string key = checker::PuzzleKey(puzzle, kStage);
            if (const auto earlier = played.find(key); earlier != played.end()) {
                repeat = true;
                repeated = earlier->second;
                continue;
            }
            const auto nearly = std::find_if(crestPuzzles.begin(), crestPuzzles.end(), [&](const auto& earlier) {
                return checker::NearestDistance(puzzle, earlier.second, kStage) <= kNearRepeatCells;
            });
            if (nearly != crestPuzzles.end()) {
                if (near.key.empty()) {
                    near = {stage, kind, puzzleDepth, key, "stage " + std::to_string(nearly->first), InkOf(cells)};
                }
                continue;
            }
            chosen = kind, depth = puzzleDepth, chosenKey = std::move(key);
            crestPuzzles.emplace_back(stage, puzzle);
            break;
        }
        OpenReason reason = OpenReason::None;
        if (chosen != Open) {
            played.emplace(chosenKey, name + " stage " + std::to_string(stage));
            plan.keys.push_back(chosenKey);
        } else if (Filled(cells) == 0) {
            reason = OpenReason::Empty;
        } else if (!near.key.empty()) {
            reason = OpenReason::Repeat;
            repeated = name + " " + near.of + ", nearly (turned, mirrored or shifted a pixel)";
            nearRepeats.push_back(near);
        } else {
            reason = kinds.empty() ? OpenReason::Little
                     : repeat      ? OpenReason::Repeat
                     : shallow     ? OpenReason::Shallow
                                   : OpenReason::Unsolvable;
        }
        plan.openReasons.push_back(reason);
        plan.repeatOf.push_back(reason == OpenReason::Repeat ? repeated : "");
        plan.kinds.push_back(chosen);
        plan.depths.push_back(depth);
        plan.levels.push_back(checker::RatingOfDepth(depth));
    }
    // Near repeats are played, those with the most ink first, only while the crest needs them: to have
    // enough stages to play and to keep its picture from being shown.
    std::stable_sort(nearRepeats.begin(), nearRepeats.end(), [](const NearRepeat& a, const NearRepeat& b) { return a.ink > b.ink; });
    for (const NearRepeat& near : nearRepeats) {
        const auto playable = std::count_if(plan.kinds.begin(), plan.kinds.end(), [](int kind) { return kind != Open; });
        if (playable >= kLeastPlayable && OpenShare(crest, plan.kinds) <= kMostShownBeforeNearRepeats) {
            break;
        }
        if (played.count(near.key) != 0) {
            continue;  // the same puzzle as a near repeat played before it
        }
        played.emplace(near.key, name + " stage " + std::to_string(near.stage));
        plan.keys.push_back(near.key);
        const auto at = static_cast<size_t>(near.stage);
        plan.kinds[at] = near.kind, plan.depths[at] = near.depth, plan.levels[at] = checker::RatingOfDepth(near.depth);
        plan.openReasons[at] = OpenReason::None;
        plan.repeatOf[at].clear();
    }
    for (const OpenReason reason : plan.openReasons) {
        plan.open.little += reason == OpenReason::Little;
        plan.open.shallow += reason == OpenReason::Shallow;
        plan.open.repeats += reason == OpenReason::Repeat;
        plan.open.unsolvable += reason == OpenReason::Unsolvable;
    }
    return plan;
}

}  // namespace content

#include "StagePlan.h"

#include <utility>

#include "LineSolver.h"
#include "StageRating.h"

namespace content {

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

CrestPlan PlanCrest(const Bitmap& crest, const std::string& name, PlayedPuzzles& played) {
    CrestPlan plan;
    for (int stage = 0; stage < kStages; ++stage) {
        const Bitmap cells = Crop(crest, stage);
        const std::vector<int> kinds = PlayableKinds(cells);
        int chosen = Open, depth = 0;
        bool shallow = false, repeat = false;
        std::string chosenKey, repeated;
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
            chosen = kind, depth = puzzleDepth, chosenKey = std::move(key);
            break;
        }
        OpenReason reason = OpenReason::None;
        if (chosen != Open) {
            played.emplace(chosenKey, name + " stage " + std::to_string(stage));
            plan.keys.push_back(chosenKey);
        } else if (Filled(cells) == 0) {
            reason = OpenReason::Empty;
        } else {
            reason = kinds.empty() ? OpenReason::Little
                     : repeat      ? OpenReason::Repeat
                     : shallow     ? OpenReason::Shallow
                                   : OpenReason::Unsolvable;
            ++(reason == OpenReason::Little    ? plan.open.little
               : reason == OpenReason::Repeat  ? plan.open.repeats
               : reason == OpenReason::Shallow ? plan.open.shallow
                                               : plan.open.unsolvable);
        }
        plan.openReasons.push_back(reason);
        plan.repeatOf.push_back(reason == OpenReason::Repeat ? repeated : "");
        plan.kinds.push_back(chosen);
        plan.depths.push_back(depth);
        plan.levels.push_back(checker::RatingOfDepth(depth));
    }
    return plan;
}

}  // namespace content

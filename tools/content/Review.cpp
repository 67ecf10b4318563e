/*
 * Measures a finished collection of crests and reports on it, as printed text and as a picture.
 * PrintSummary totals what the crests' plans already record, then hands the same list to Figures,
 * which crops each playable stage out of the picture and solves it again for its statistics, and
 * PrintFigures prints those. WriteContactSheet draws the crests in a grid and saves it through
 * WritePng. The order of the list matters: it gives the crests their numbers and decides which
 * count as the first and last tenth.
 */
#include <map>
#include <stdexcept>
#include <set>
#include <string>

#include "MadeCrest.h"
#include "Png.h"
#include "Measures.h"
#include "StageRating.h"

namespace content {

namespace {

using checker::Median;

// The ink of a crest in strokes thinner than 3 pixels, and its share of the crest's ink.
Bitmap ThinMask(const Bitmap& picture) { return checker::ThinInk(picture, kCrest); }
// A share of the ink, not of the area; Figures compares it with 0.05 and PrintSummary prints it as
// a percentage.
double ThinInk(const Bitmap& picture) { return checker::ThinInkShare(picture, kCrest); }

// The share of a crest's ink its Open stages show before any is played.
double OpenInk(const MadeCrest& crest) {
    int ink = 0, shown = 0;
    for (int stage = 0; stage < kStages; ++stage) {
        const Bitmap cells = Crop(crest.picture, stage);
        const int stageInk = static_cast<int>(std::count(cells.begin(), cells.end(), true));
        ink += stageInk;
        shown += crest.plan.kinds[static_cast<size_t>(stage)] == Open ? stageInk : 0;
    }
    // A crest without ink counts as showing nothing, which also avoids dividing by zero.
    return ink == 0 ? 0 : static_cast<double>(shown) / ink;
}

// A stage as one character: its depth, 1 to 9, then a for 10 on; for an Open stage why it is Open:
// '.' empty, '_' too little to fill, '=' nearly solved by its first sweep, '+' a repeat, '?' not
// solved by line logic.
char StageMark(int depth, OpenReason reason) {
    switch (reason) {
        case OpenReason::None:
            // Depth 9 gives '9', 10 gives 'a' and 12 gives 'c'. From 35 on the mark stays at 'z',
            // so it is always one character and the columns line up.
            return depth < 10 ? static_cast<char>('0' + depth) : static_cast<char>('a' + std::min(depth - 10, 25));
        case OpenReason::Empty:
            return '.';
        case OpenReason::Little:
            return '_';
        case OpenReason::Shallow:
            return '=';
        case OpenReason::Repeat:
            return '+';
        case OpenReason::Unsolvable:
            return '?';
    }
    return ' ';
}

}  // namespace

// Medians are taken over playable stages, except for open and thin ink, which have one value a
// crest. The conditions added to counters count as 0 or 1.
ContentFigures Figures(const std::vector<const MadeCrest*>& order) {
    ContentFigures f;
    std::vector<double> sweeps, depths, firsts, openInk, thin, tenthFirst, tenthLast;
    std::map<std::string, int> puzzles;  // how many stages play each puzzle (up to turns, mirrors and inverses)
    std::map<int, int> levels;
    // At least one crest, so that a collection of fewer than ten still has a first tenth.
    const std::size_t tenth = std::max<std::size_t>(1, order.size() / 10);
    // Starts at the highest possible value so that the first crest's count replaces it; an empty
    // list leaves it there.
    f.fewestPlayable = kStages;
    for (std::size_t c = 0; c < order.size(); ++c) {
        const MadeCrest& crest = *order[c];
        int playable = 0;
        for (int stage = 0; stage < kStages; ++stage) {
            const int kind = crest.plan.kinds[static_cast<size_t>(stage)];
            const Bitmap cells = Crop(crest.picture, stage);
            if (kind == Open) {
                continue;
            }
            ++playable;
            // The player solves the inverse of the picture on these stages, so solving, fill and
            // the puzzle key all use the inverted cells.
            const Bitmap puzzle = kind == TargetHanten ? Inverted(cells) : cells;
            const checker::Solving solving = checker::HowSolved(puzzle, kStage, true);
            // The first entry as a share of the stage's cells; a solving that decided nothing
            // counts as 0.
            const double first = solving.decided.empty() ? 0 : static_cast<double>(solving.decided.front()) / (kStage * kStage);
            const int depth = crest.plan.depths[static_cast<size_t>(stage)];
            sweeps.push_back(solving.sweeps());
            depths.push_back(depth);
            firsts.push_back(first);
            f.nearlyOneSweep += first >= 0.95;
            // With 95 crests a tenth is 9: indices 0 to 8 go to the first and 86 to 94 to the
            // last. A lone crest falls in the first only.
            if (c < tenth) {
                tenthFirst.push_back(depth);
            } else if (c + tenth >= order.size()) {
                tenthLast.push_back(depth);
            }
            const double fill = Filled(puzzle);
            f.fillUnder15 += fill < 0.15;
            f.fillOver75 += fill > 0.75;
            // Filled is measured after inverting, so this counts stages whose inverse is itself
            // more than half full.
            f.invertedOverHalf += kind == TargetHanten && fill > 0.5;
            ++puzzles[checker::PuzzleKey(puzzle, kStage)];
            ++levels[crest.plan.levels[static_cast<size_t>(stage)]];
            ++f.playable;
        }
        std::vector<Bitmap> crestPuzzles;
        for (int stage = 0; stage < kStages; ++stage) {
            const int kind = crest.plan.kinds[static_cast<size_t>(stage)];
            if (kind != Open) {
                crestPuzzles.push_back(PuzzleOf(Crop(crest.picture, stage), kind));
            }
        }
        // Each unordered pair within one crest is compared once, so three stages that are all
        // close to each other add 3. Repeats between crests are not looked for here.
        for (std::size_t a = 0; a < crestPuzzles.size(); ++a) {
            for (std::size_t b = a + 1; b < crestPuzzles.size(); ++b) {
                f.nearRepeatPairs += checker::NearestDistance(crestPuzzles[a], crestPuzzles[b], kStage) <= 12;
            }
        }
        f.fewestPlayable = std::min(f.fewestPlayable, playable);
        f.crestsUnder8Playable += playable < 8;
        const double share = OpenInk(crest);
        openInk.push_back(share);
        f.mostOpenInk = std::max(f.mostOpenInk, share);
        f.crestsHalfShown += share >= 0.5;
        const double thinShare = ThinInk(crest.picture);
        thin.push_back(thinShare);
        f.crestsThin += thinShare > 0.05;
    }
    // Counts puzzles, not stages: one played three times adds 1.
    for (const auto& [key, stages] : puzzles) {
        f.puzzlesPlayedTwice += stages > 1;
    }
    f.medianSweeps = Median(sweeps);
    f.medianDepth = Median(depths);
    f.medianFirstSweep = Median(firsts);
    f.medianDepthFirstTenth = Median(tenthFirst);
    f.medianDepthLastTenth = Median(tenthLast);
    f.medianOpenInk = Median(openInk);
    for (const auto& [level, count] : levels) {
        // Each playable stage was added to exactly one level, so the shares sum to 1.
        f.levelShares[level] = f.playable == 0 ? 0 : static_cast<double>(count) / f.playable;
    }
    return f;
}

void PrintFigures(const ContentFigures& f) {
    std::printf("difficulty: median sweeps %.1f, depth %.1f (first tenth %.1f, last tenth %.1f), first sweep decides "
                "%.2f; %d stages with 95%% or more from the first sweep\n",
                f.medianSweeps, f.medianDepth, f.medianDepthFirstTenth, f.medianDepthLastTenth, f.medianFirstSweep,
                f.nearlyOneSweep);
    std::printf("shown before play: median %.0f%% of a crest's ink in its Open stages, most %.0f%%, %d crests half or "
                "more; fewest playable stages %d, %d crests under 8\n",
                f.medianOpenInk * 100, f.mostOpenInk * 100, f.crestsHalfShown, f.fewestPlayable, f.crestsUnder8Playable);
    std::printf("fill: %d stages under 15%%, %d over 75%%, %d inverted over half; %d puzzles played more than once, "
                "%d pairs of a crest's stages within 12 cells (turned, mirrored, inverted or shifted a pixel); %d crests "
                "with over 5%% of their ink in strokes under 3 px\n",
                f.fillUnder15, f.fillOver75, f.invertedOverHalf, f.puzzlesPlayedTwice, f.nearRepeatPairs, f.crestsThin);
    std::printf("level shares:");
    for (const auto& [level, share] : f.levelShares) {
        std::printf(" %d:%.0f%%", level, share * 100);
    }
    std::printf("\n");
}

// An empty focus draws the whole collection small, ten to a row. Otherwise only the crests named
// or numbered in focus appear, larger, three to a row, in the order asked for; one asked for twice
// is drawn twice.
void WriteContactSheet(const std::filesystem::path& file, const std::vector<const MadeCrest*>& order,
                       const std::vector<std::string>& focus) {
    std::vector<const MadeCrest*> shown = order;
    if (!focus.empty()) {
        shown.clear();
        for (const std::string& f : focus) {
            // An exact name is tried first, so a name made of digits would win over a crest's
            // number.
            const auto named = std::find_if(order.begin(), order.end(), [&](const MadeCrest* c) { return c->design->name == f; });
            if (named != order.end()) {
                shown.push_back(*named);
                continue;
            }
            // An entry starting with 'k' that matched no name becomes 0, which the range test
            // turns into the error below. Any other entry is read as a number, and std::stoi
            // throws its own exception if it cannot be.
            const int number = f[0] == 'k' ? 0 : std::stoi(f);
            if (number < 1 || number > static_cast<int>(order.size())) {
                throw std::runtime_error("--focus " + f + ": the collection has no such crest");
            }
            // Numbers count from 1, as PrintSummary prints them: "3" is order[2].
            shown.push_back(order[static_cast<size_t>(number - 1)]);
        }
    }
    // The 12 extra pixels leave a margin of 6 on each side of a crest.
    const int scale = focus.empty() ? 3 : 6, cell = kCrest * scale + 12;
    const int columns = focus.empty() ? 10 : 3;
    const int count = static_cast<int>(shown.size());
    // The rows are rounded up: 23 crests in 10 columns give (23 + 9) / 10 = 3 rows.
    const int w = columns * cell, h = ((count + columns - 1) / columns) * cell;
    std::vector<std::uint8_t> sheet(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
    // Coordinates are not checked, so callers must stay inside the sheet.
    auto put = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        const std::size_t at = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        sheet[at] = r, sheet[at + 1] = g, sheet[at + 2] = b, sheet[at + 3] = 255;
    };
    for (int slot = 0; slot < count; ++slot) {
        const MadeCrest& crest = *shown[static_cast<size_t>(slot)];
        const std::vector<bool> thin = ThinMask(crest.picture);
        const int ox = (slot % columns) * cell + 6, oy = (slot / columns) * cell + 6;
        for (int y = 0; y < kCrest * scale; ++y) {
            for (int x = 0; x < kCrest * scale; ++x) {
                const int cx = x / scale, cy = y / scale;
                // Stages are numbered row by row from the top left, the same order the dots below
                // rely on.
                const int stage = (cy / kStage) * kStagesPerSide + cx / kStage;
                const int kind = crest.plan.kinds[static_cast<size_t>(stage)];
                // Later colours replace earlier ones: the tint for the stage's kind, then ink,
                // then thin ink, then the grid lines.
                std::uint8_t r = 250, g = 250, b = 250;
                if (kind == TargetHanten) r = 205, g = 222, b = 250;
                if (kind == Open) r = 215, g = 242, b = 215;
                if (crest.picture[static_cast<size_t>(cx + cy * kCrest)]) {
                    r = g = b = 20;
                }
                if (thin[static_cast<size_t>(cx + cy * kCrest)]) {
                    r = 150, g = 20, b = 90;  // a stroke thinner than 3 pixels
                }
                // Lines fall on the first pixels of a stage, over any ink there; the crest's own
                // top and left edges get none.
                if ((x % (kStage * scale) == 0 || y % (kStage * scale) == 0) && x > 0 && y > 0) {
                    r = g = b = 170;
                }
                put(ox + x, oy + y, r, g, b);
            }
        }
        // The dots come after the whole crest has been painted, or its pixels would cover them.
        for (int stage = 0; stage < kStages; ++stage) {
            const int level = crest.plan.levels[static_cast<size_t>(stage)];
            const int sx = ox + (stage % kStagesPerSide) * kStage * scale + 2;
            const int sy = oy + (stage / kStagesPerSide) * kStage * scale + 2;
            // One dot for each level, 4 by 4 pixels and 6 apart: level 3 puts them at 0, 6 and 12
            // from the stage's corner inset. Level 0 draws none.
            for (int dot = 0; dot < level; ++dot) {
                for (int d = 0; d < 16; ++d) {
                    put(sx + dot * 6 + d % 4, sy + d / 4, 220, 40, 40);
                }
            }
        }
    }
    WritePng(file, w, h, sheet);
}

// repaired is only passed through to the printed line; the rest is computed from order. With
// perCrest set, each crest gets its own line before the totals.
void PrintSummary(const std::vector<const MadeCrest*>& order, int repaired, bool perCrest) {
    int playable = 0, hanten = 0, empty = 0;
    OpenCounts open;
    std::map<int, int> levels;
    std::set<std::string> different;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const MadeCrest& crest = *order[i];
        const CrestPlan& plan = crest.plan;
        int crestPlayable = 0;
        for (int stage = 0; stage < kStages; ++stage) {
            const int kind = plan.kinds[static_cast<size_t>(stage)];
            if (kind != Open) {
                ++crestPlayable;
                hanten += kind == TargetHanten;
                ++levels[plan.levels[static_cast<size_t>(stage)]];
            }
        }
        playable += crestPlayable;
        open.little += plan.open.little;
        open.shallow += plan.open.shallow;
        open.repeats += plan.open.repeats;
        open.unsolvable += plan.open.unsolvable;
        // Empty stages are what remains once the playable ones and the four other reasons are
        // taken away. This holds only while each Open stage is counted under one reason, so a new
        // reason must be subtracted here too.
        empty += kStages - crestPlayable - plan.open.little - plan.open.shallow - plan.open.repeats - plan.open.unsolvable;
        // The set merges keys shared between crests, so its size is the number of different
        // puzzles in the collection.
        different.insert(plan.keys.begin(), plan.keys.end());
        if (perCrest) {
            std::string levelMarks, depthMarks;
            for (int stage = 0; stage < kStages; ++stage) {
                const int level = plan.levels[static_cast<size_t>(stage)];
                // One character a stage keeps this string in step with depthMarks; a level above 9
                // would no longer print as a digit.
                levelMarks += level == 0 ? '.' : static_cast<char>('0' + level);
                depthMarks += StageMark(plan.depths[static_cast<size_t>(stage)], plan.openReasons[static_cast<size_t>(stage)]);
            }
            // The crest number starts at 1 and is the one WriteContactSheet accepts in focus. The
            // second name is cut to 32 bytes to keep the columns aligned.
            std::printf("%3zu %s %-32s playable %2d  levels %s  stages %s  average depth %4.1f  open ink %4.1f%%  "
                        "thin %4.1f%%\n",
                        i + 1, crest.design->name.c_str(), crest.design->engName.substr(0, 32).c_str(), crestPlayable,
                        levelMarks.c_str(), depthMarks.c_str(), crest.AverageDepth(), OpenInk(crest) * 100,
                        ThinInk(crest.picture) * 100);
            for (int stage = 0; stage < kStages; ++stage) {
                if (!plan.repeatOf[static_cast<size_t>(stage)].empty()) {
                    // Stage numbers here count from 0, unlike the crest numbers.
                    std::printf("      stage %d repeats %s\n", stage, plan.repeatOf[static_cast<size_t>(stage)].c_str());
                }
            }
        }
    }
    std::printf("%zu crests: %d playable stages (%d inverted), %zu different puzzles; Open: %d empty, %d with too "
                "little to fill, %d nearly solved by one sweep, %d repeats, %d not solved by line logic; %d pixels "
                "changed for line logic\n",
                order.size(), playable, hanten, different.size(), empty, open.little, open.shallow, open.repeats,
                open.unsolvable, repaired);
    std::printf("levels (level: stages):");
    for (const auto& [level, stages] : levels) {
        std::printf(" %d:%d", level, stages);
    }
    std::printf("\n");
    // Solves every playable stage again, so this does far more work than the totals above.
    PrintFigures(Figures(order));
}

}  // namespace content

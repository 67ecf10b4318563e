/*
 * Gives two ways to look over a finished collection: a PNG sheet that shows the crests with their
 * stages and levels, and a printed summary of counts. Both walk the same kind of ordered crest
 * list and only read from it. A crest's place in that list, counted from 1, is the number the
 * summary prints and the sheet's focus list accepts, so the two agree only when given the same
 * order.
 */
#include <map>
#include <stdexcept>
#include <set>
#include <string>

#include "MadeCrest.h"
#include "Png.h"

namespace content {

void WriteContactSheet(const std::filesystem::path& file, const std::vector<const MadeCrest*>& order,
                       const std::vector<std::string>& focus) {
    // An empty focus shows the whole order. Otherwise the sheet follows the sequence of focus, and
    // an entry given twice is drawn twice.
    std::vector<const MadeCrest*> shown = order;
    if (!focus.empty()) {
        shown.clear();
        for (const std::string& f : focus) {
            // A design name is tried before a number, so a name made of digits would win over the
            // position.
            const auto named = std::find_if(order.begin(), order.end(), [&](const MadeCrest* c) { return c->design->name == f; });
            if (named != order.end()) {
                shown.push_back(*named);
                continue;
            }
            // An unmatched entry starting with k becomes 0, which fails the range check and gives
            // the readable error below; std::stoi would throw its own exception on such text.
            const int number = f[0] == 'k' ? 0 : std::stoi(f);
            if (number < 1 || number > static_cast<int>(order.size())) {
                throw std::runtime_error("--focus " + f + ": the collection has no such crest");
            }
            shown.push_back(order[static_cast<size_t>(number - 1)]);
        }
    }
    // The extra 12 pixels leave a margin of 6 on each side of a crest, which the offsets ox and oy
    // below count on.
    const int scale = focus.empty() ? 3 : 6, cell = kCrest * scale + 12;
    const int columns = focus.empty() ? 10 : 3;
    const int count = static_cast<int>(shown.size());
    // Rows are rounded up so a part-filled last row still fits: 23 crests in 10 columns give (23 +
    // 9) / 10 = 3 rows.
    const int w = columns * cell, h = ((count + columns - 1) / columns) * cell;
    // Starting at 255 makes everything opaque white, so margins and unused cells need no drawing.
    std::vector<std::uint8_t> sheet(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
    auto put = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        const std::size_t at = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        sheet[at] = r, sheet[at + 1] = g, sheet[at + 2] = b, sheet[at + 3] = 255;
    };
    for (int slot = 0; slot < count; ++slot) {
        const MadeCrest& crest = *shown[static_cast<size_t>(slot)];
        const int ox = (slot % columns) * cell + 6, oy = (slot / columns) * cell + 6;
        for (int y = 0; y < kCrest * scale; ++y) {
            for (int x = 0; x < kCrest * scale; ++x) {
                // Integer division enlarges each crest pixel to a square block: at scale 3, x from
                // 0 to 2 reads column 0 and x from 3 to 5 column 1.
                const int cx = x / scale, cy = y / scale;
                const int stage = (cy / kStage) * kStagesPerSide + cx / kStage;
                const int kind = crest.plan.kinds[static_cast<size_t>(stage)];
                // Later choices override earlier ones: the tint for the stage's kind, then a
                // filled pixel, then the grid line. The grid must come last to stay visible across
                // dark areas.
                std::uint8_t r = 250, g = 250, b = 250;
                if (kind == TargetHanten) r = 205, g = 222, b = 250;
                if (kind == Open) r = 215, g = 242, b = 215;
                if (crest.picture[static_cast<size_t>(cx + cy * kCrest)]) {
                    r = g = b = 20;
                }
                // Lines fall on the first row or column of a stage; the crest's own top and left
                // edges are left out.
                if ((x % (kStage * scale) == 0 || y % (kStage * scale) == 0) && x > 0 && y > 0) {
                    r = g = b = 170;
                }
                put(ox + x, oy + y, r, g, b);
            }
        }
        for (int stage = 0; stage < kStages; ++stage) {
            const int level = crest.plan.levels[static_cast<size_t>(stage)];
            const int sx = ox + (stage % kStagesPerSide) * kStage * scale + 2;
            const int sy = oy + (stage / kStagesPerSide) * kStage * scale + 2;
            // The level is shown as that many red 4 by 4 squares, 6 pixels apart, so level 3 spans
            // 16 pixels. They go on after the whole crest is painted, or its pixels would cover
            // them. Level 0 draws none.
            for (int dot = 0; dot < level; ++dot) {
                for (int d = 0; d < 16; ++d) {
                    put(sx + dot * 6 + d % 4, sy + d / 4, 220, 40, 40);
                }
            }
        }
    }
    WritePng(file, w, h, sheet);
}

// repaired is only passed through to the totals line; the other figures are gathered from the
// plans. perCrest adds a line for each crest ahead of the totals.
void PrintSummary(const std::vector<const MadeCrest*>& order, int repaired, bool perCrest) {
    int playable = 0, hanten = 0, empty = 0, oneSweep = 0, repeats = 0;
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
        oneSweep += plan.oneSweep;
        repeats += plan.repeats;
        // What is left once playable, one-sweep and repeated stages are taken away. This relies on
        // the plan counting the last two among its Open stages, without overlap.
        empty += kStages - crestPlayable - plan.oneSweep - plan.repeats;
        // The set spans the whole collection, so a key found in several crests counts once.
        different.insert(plan.keys.begin(), plan.keys.end());
        if (perCrest) {
            std::string line;
            for (const int level : plan.levels) {
                // One character per stage, in stage order, with a dot for level 0. A single digit
                // holds only levels up to 9.
                line += level == 0 ? '.' : static_cast<char>('0' + level);
            }
            std::printf("%3zu %s %-24s playable %2d  levels %s  average %.2f  span %d-%d\n", i + 1,
                        crest.design->name.c_str(), crest.design->jpnName.c_str(), crestPlayable, line.c_str(),
                        crest.AverageLevel(), crest.LowestLevel(), crest.HighestLevel());
        }
    }
    std::printf("%zu crests: %d playable stages (%d inverted), %zu different puzzles; Open: %d empty, %d solved in "
                "one sweep, %d repeats of their crest; %d pixels changed for line logic\n",
                order.size(), playable, hanten, different.size(), empty, oneSweep, repeats, repaired);
    std::printf("levels (level: stages):");
    // The map is sorted by key, so levels print in ascending order, and those with no playable
    // stage are absent.
    for (const auto& [level, stages] : levels) {
        std::printf(" %d:%d", level, stages);
    }
    std::printf("\n");
}

}  // namespace content

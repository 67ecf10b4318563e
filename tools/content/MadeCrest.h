#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Crests.h"
#include "StagePlan.h"

namespace content {

// One crest as the game gets it: its picture after repair and what each stage is played as.
struct MadeCrest {
    const CrestDesign* design = nullptr;
    int slot = 0;  // its place in the atlas, in the order crests were added
    Bitmap picture;
    CrestPlan plan;

    double AverageLevel() const {
        int sum = 0, count = 0;
        for (const int level : plan.levels) {
            sum += level;
            count += level > 0;
        }
        return count == 0 ? 0 : static_cast<double>(sum) / count;
    }
    int HighestLevel() const { return *std::max_element(plan.levels.begin(), plan.levels.end()); }
    int LowestLevel() const {
        int lowest = 6;
        for (const int level : plan.levels) {
            lowest = level > 0 ? std::min(lowest, level) : lowest;
        }
        return lowest;
    }
};

// A picture of every crest for review, in collection order, three pixels a cell: inverted stages
// on blue, Open ones on green, each playable stage's level as dots in its corner. With focus, only
// those crests (numbers in the collection from 1, or key names), twice as large.
void WriteContactSheet(const std::filesystem::path& file, const std::vector<const MadeCrest*>& order,
                       const std::vector<std::string>& focus);

// The counts the tool prints: crests, stages by kind, different puzzles, levels; with perCrest, a
// line for each crest.
void PrintSummary(const std::vector<const MadeCrest*>& order, int repaired, bool perCrest);

}  // namespace content

#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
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

    double AverageDepth() const {
        int sum = 0, count = 0;
        for (const int depth : plan.depths) {
            sum += depth;
            count += depth > 0;
        }
        return count == 0 ? 0 : static_cast<double>(sum) / count;
    }
    int HighestLevel() const { return *std::max_element(plan.levels.begin(), plan.levels.end()); }
};

// A picture of every crest for review, in collection order, three pixels a cell: inverted stages
// on blue, Open ones on green, strokes thinner than 3 pixels in purple, each playable stage's level
// as dots in its corner. With focus, only those crests (numbers in the collection from 1, or key
// names), twice as large.
void WriteContactSheet(const std::filesystem::path& file, const std::vector<const MadeCrest*>& order,
                       const std::vector<std::string>& focus);

// How hard the collection's puzzles are and how much of each picture they give away, over its
// playable stages (sweeps rows first, depth, the share the first sweep decides) and its crests.
struct ContentFigures {
    int playable = 0;
    double medianSweeps = 0, medianDepth = 0, medianFirstSweep = 0;
    double medianDepthFirstTenth = 0, medianDepthLastTenth = 0;  // of the collection's first and last tenth of crests
    int nearlyOneSweep = 0;      // stages with 95 % or more of their cells from the first sweep
    double medianOpenInk = 0, mostOpenInk = 0;  // a crest's ink its Open stages show before play
    int crestsHalfShown = 0;     // crests whose Open stages show half their ink or more
    int fewestPlayable = 0, crestsUnder8Playable = 0;
    int fillUnder15 = 0, fillOver75 = 0, invertedOverHalf = 0;  // stages by the share of the grid to fill
    int puzzlesPlayedTwice = 0;  // by two stages or more, counting turns, mirrors and inverses as one
    int nearRepeatPairs = 0;     // pairs of a crest's playable stages within 12 cells of each other at best
    int crestsThin = 0;          // crests with over 5 % of their ink in strokes under 3 px
    std::map<int, double> levelShares;  // level: share of the playable stages
};

ContentFigures Figures(const std::vector<const MadeCrest*>& order);
void PrintFigures(const ContentFigures& figures);

// The counts the tool prints: crests, stages by kind, different puzzles, levels, and the figures;
// with perCrest, a line for each crest.
void PrintSummary(const std::vector<const MadeCrest*>& order, int repaired, bool perCrest);

}  // namespace content

#pragma once

#include <set>
#include <string>
#include <vector>

namespace content {

// Stage kinds as the master data stores them.
enum Kind { Target = 0, Open = 1, TargetHanten = 5 };

constexpr int kCrest = 100;
constexpr int kStage = 20;
constexpr int kStagesPerSide = 5;
constexpr int kStages = kStagesPerSide * kStagesPerSide;

using Bitmap = std::vector<bool>;  // row after row, row 0 at the top

// The cells of one stage of a crest picture of kCrest by kCrest.
Bitmap Crop(const Bitmap& crest, int stage);
Bitmap Inverted(const Bitmap& b);
double Filled(const Bitmap& b);

// The kind a stage's picture is first drawn for: Open when empty; a puzzle of the picture or of
// its inverse when line logic solves it, the inverse where most cells are filled so the player fills
// the smaller part. False when line logic solves neither.
bool PreferredKind(const Bitmap& cells, int& kind);

// Changes as few pixels of the stage as it takes for line logic to solve its picture or its inverse;
// the number changed, or -1 when that does not get there.
int Repair(Bitmap& crest, int stage);

// What a crest's stages are played as, and how hard each is.
struct CrestPlan {
    std::vector<int> kinds;   // by stage
    std::vector<int> levels;  // by stage: 1 to 5 for a playable stage, 0 for an Open one
    int oneSweep = 0;         // stages Open because one sweep of line logic solves them
    int repeats = 0;          // stages Open because the crest already plays them, turned or mirrored
    std::vector<std::string> keys;  // the playable stages' puzzles, each the same for its turns and mirrors
};

// Chooses each stage's kind in reading order: the preferred kind when its puzzle takes more than one
// sweep and the crest has not played it yet, turned or mirrored; else the other polarity on the same
// terms, where the player would not fill most of the grid; else Open.
CrestPlan PlanCrest(const Bitmap& crest);

}  // namespace content

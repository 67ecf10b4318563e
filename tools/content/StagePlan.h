#pragma once

#include <map>
#include <string>
#include <vector>

namespace content {

// Stage kinds as the master data stores them.
enum Kind { Target = 0, Open = 1, TargetHanten = 5 };

constexpr int kCrest = 100;
constexpr int kStage = 20;
constexpr int kStagesPerSide = 5;
constexpr int kStages = kStagesPerSide * kStagesPerSide;

// What a playable stage asks: the player fills between these shares of the grid, and the first sweep
// of line logic leaves something to work out.
constexpr double kLeastFill = 0.15;
constexpr double kMostFill = 0.75;
constexpr double kMostFirstSweep = 0.95;  // a stage whose first sweep decides this share or more is Open

using Bitmap = std::vector<bool>;  // row after row, row 0 at the top

// The cells of one stage of a crest picture of kCrest by kCrest.
Bitmap Crop(const Bitmap& crest, int stage);
Bitmap Inverted(const Bitmap& b);
double Filled(const Bitmap& b);

// The kinds a stage's picture may be played as, the better first: its inverse when the picture covers
// more than half the grid, so the player fills the smaller part, then the picture itself. Only kinds
// whose fill is within kLeastFill and kMostFill; none for a stage with too little (or too much) to
// solve.
std::vector<int> PlayableKinds(const Bitmap& cells);

// The cells the player fills when a stage's picture is played as kind.
Bitmap PuzzleOf(const Bitmap& cells, int kind);

// Changes as few pixels of the stage as it takes for line logic to solve one of its playable kinds;
// the number changed, or -1, with the stage left as it was drawn, when that does not get there. A
// stage without a playable kind is left.
int Repair(Bitmap& crest, int stage);

// Why a stage is Open: it is empty, its fill is under kLeastFill or over kMostFill whichever way it
// is played, its first sweep decides too much of it, the collection already plays it, or line logic
// does not solve it.
enum class OpenReason { None, Empty, Little, Shallow, Repeat, Unsolvable };

// How many stages with a picture are Open for each reason.
struct OpenCounts {
    int little = 0;      // its fill is under kLeastFill or over kMostFill whichever way it is played
    int shallow = 0;     // its first sweep decides kMostFirstSweep of it or more
    int repeats = 0;     // the collection already plays it, turned, mirrored or inverted
    int unsolvable = 0;  // line logic does not solve it
};

// What a crest's stages are played as, and how hard each is.
struct CrestPlan {
    std::vector<int> kinds;   // by stage
    std::vector<int> levels;  // by stage: 1 to 5 for a playable stage, 0 for an Open one
    std::vector<int> depths;  // by stage: the depth of a playable stage's puzzle, 0 for an Open one
    std::vector<OpenReason> openReasons;  // by stage: None for a playable stage
    std::vector<std::string> repeatOf;    // by stage: for a repeat, the stage it repeats, as "k004 stage 9"
    OpenCounts open;
    std::vector<std::string> keys;  // the playable stages' puzzles, each the same for its turns, mirrors and inverses
};

// Every puzzle played so far, by its key, with the stage that plays it ("k004 stage 9").
using PlayedPuzzles = std::map<std::string, std::string>;

// Chooses each stage's kind in reading order: the first of its playable kinds line logic solves, not
// in a first sweep that decides nearly all of it, that no stage played before (in this crest or an
// earlier one) already asks, turned, mirrored or inverted, and that does not nearly repeat a stage
// of its crest (within a few cells, turned, mirrored, inverted or shifted by a pixel); else Open.
// Then near repeats are played after all, those with the most ink first, while the crest has fewer
// than 8 stages to play or shows more than 22 % of its ink before play. Adds the crest's puzzles to
// `played` under its name.
CrestPlan PlanCrest(const Bitmap& crest, const std::string& name, PlayedPuzzles& played);

}  // namespace content

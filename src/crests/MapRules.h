#pragma once

#include <string>

#include "records/GameMaster.h"
#include "records/ProgressData.h"

// What the crest map decides from the records, apart from any screen.
class MapRules {
public:
    // The line under the plate: the crest's number in the collection (from 1) and how many of its
    // stages to play are solved ("No. 12    3 / 19"); empty when the master or the progress lacks it.
    static std::string ProgressLine(int number, const KamonMaster* crest, const KamonData* data);
    // Whether the pending clear of stage clearStageId is already in the progress (the progress was
    // saved and the place was not: the app stopped between the two), so it is not recorded again.
    static bool ClearAlreadyRecorded(const ProgressData& progress, const std::string& kamonName, bool isStageClear,
                                     int clearStageId);
    // Whether the place holds a crest's clear whose celebration was not seen to its end: no stage
    // clear pends, the crest is complete, and only its celebration is left.
    static bool CelebrationUnseen(const ProgressData& progress, const std::string& kamonName, bool isStageClear,
                                  bool isKamonClear);
    // Whether the crest can be shared from its map: it is complete.
    static bool Shareable(const ProgressData& progress, const std::string& kamonName);
};

#pragma once

#include <string>

#include "records/GameMaster.h"
#include "records/ProgressData.h"

// Which crest and stage come next, for the screens that open them until the collection list and the
// crest map let the player choose: the first playable stage still to solve, and the first crest
// with one.
class PlayOrder {
public:
    // The first playable stage of the crest still incomplete, or -1.
    static int NextStage(const KamonData& progress, const KamonMaster& master);
    // The first crest of the master with a stage to solve, else the first crest; empty without crests.
    static std::string NextCrest(ProgressData& progress, const GameMaster& master);
    // A crest played before crests can be unlocked is in play: a sealed one becomes released.
    static void Release(KamonData& crest);
};

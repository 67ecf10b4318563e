/*
 * Goes through crests and stages in the master's order and answers with the first that still has
 * something to solve; NextCrest asks NextStage about each crest the progress knows.
 */
#include "crests/PlayOrder.h"

int PlayOrder::NextStage(const KamonData& progress, const KamonMaster& master) {
    // Both lists bound the scan, so a stage that only one of them holds is never offered.
    for (std::size_t i = 0; i < master.stageKind.size() && i < progress.stageStates.size(); ++i) {
        if (IsPlayable(master.stageKind[i]) && progress.stageStates[i] == StageState::Incomplete) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string PlayOrder::NextCrest(ProgressData& progress, const GameMaster& master) {
    for (const KamonMaster& crest : master.kamonMasters) {
        if (const KamonData* data = progress.Find(crest.kamonName); data != nullptr && NextStage(*data, crest) >= 0) {
            return crest.kamonName;
        }
    }
    return master.kamonMasters.empty() ? "" : master.kamonMasters.front().kamonName;
}

void PlayOrder::Release(KamonData& crest) {
    if (crest.kamonState == KamonState::Sealed) {
        crest.kamonState = KamonState::Release;
    }
}

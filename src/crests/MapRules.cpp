/*
 * Answers questions about a crest's progress from its arguments alone, keeping no state and
 * changing nothing. A crest the progress does not hold gives an empty line or false.
 */
#include "crests/MapRules.h"


std::string MapRules::ProgressLine(int number, const KamonMaster* crest, const KamonData* data) {
    if (crest == nullptr || data == nullptr) {
        return "";
    }
    int playable = 0, solved = 0;
    // Stops at the shorter list, so a stage without a stored state counts in neither number.
    for (std::size_t i = 0; i < crest->stageKind.size() && i < data->stageStates.size(); ++i) {
        if (IsPlayable(crest->stageKind[i])) {
            ++playable;
            // With 20 playable stages, 7 of them solved, crest 3 reads "No. 3    7 / 20".
            solved += data->stageStates[i] == StageState::Complete ? 1 : 0;
        }
    }
    return "No. " + std::to_string(number) + "    " + std::to_string(solved) + " / " + std::to_string(playable);
}

bool MapRules::ClearAlreadyRecorded(const ProgressData& progress, const std::string& kamonName, bool isStageClear,
                                    int clearStageId) {
    if (!isStageClear) {
        return false;
    }
    const KamonData* data = progress.Find(kamonName);
    // The range is tested before the index is used, so an id of -1 or one past the end gives
    // false.
    return data != nullptr && clearStageId >= 0 && clearStageId < static_cast<int>(data->stageStates.size()) &&
           data->stageStates[static_cast<std::size_t>(clearStageId)] == StageState::Complete;
}

bool MapRules::CelebrationUnseen(const ProgressData& progress, const std::string& kamonName, bool isStageClear,
                                 bool isKamonClear) {
    // A pending stage clear comes first: while isStageClear is set the answer is false, even for a
    // complete crest.
    return !isStageClear && isKamonClear && Shareable(progress, kamonName);
}

bool MapRules::Shareable(const ProgressData& progress, const std::string& kamonName) {
    const KamonData* data = progress.Find(kamonName);
    return data != nullptr && data->kamonState == KamonState::Complete;
}

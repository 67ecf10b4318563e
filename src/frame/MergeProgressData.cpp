/*
 * Brings the player's progress into line with the master data, crest by crest. A known crest first
 * has its stage list fitted to the master's length and then its open stages completed; an unknown
 * one gets a new sealed entry. What was altered is gathered in two strings, so each kind of change
 * is reported once after the loop, however many crests it touched.
 */
#include "frame/MergeProgressData.h"

#include <set>
#include <string>

#include "const/CO.h"
#include "engine/core/Log.h"
#include "engine/platform/StoredRecords.h"

// Both inputs start as empty objects because OnCalculate dereferences them without a null check.
MergeProgressData::MergeProgressData()
    : _ProgressData(std::make_shared<ProgressData>()), _GameMaster(std::make_shared<GameMaster>()) {
    Owns(_MergedProgressData);
    DependsOn(_ProgressData);
    DependsOn(_GameMaster);
}

StageState MergeProgressData::FirstState(StageKind kind) {
    return kind == StageKind::Open ? StageState::Complete : StageState::Incomplete;
}

bool MergeProgressData::RepairStages(KamonData& data, const KamonMaster& master) {
    const std::size_t stages = master.stageKind.size();
    if (data.stageStates.size() == stages) {
        return false;
    }
    if (data.stageStates.size() > stages) {
        data.stageStates.resize(stages);
    }
    // Only the missing tail is filled: with 3 states stored and 5 stages in the master, indexes 3
    // and 4 are added and 0 to 2 keep their progress.
    for (std::size_t i = data.stageStates.size(); i < stages; ++i) {
        data.stageStates.push_back(FirstState(master.stageKind[i]));
    }
    return true;
}

bool MergeProgressData::CompleteOpenStages(KamonData& data, const KamonMaster& master) {
    bool changed = false;
    bool anyLeft = false;
    for (std::size_t i = 0; i < data.stageStates.size() && i < master.stageKind.size(); ++i) {
        if (master.stageKind[i] == StageKind::Open && data.stageStates[i] == StageState::Incomplete) {
            data.stageStates[i] = StageState::Complete;
            changed = true;
        }
        anyLeft = anyLeft || data.stageStates[i] == StageState::Incomplete;
    }
    // A sealed crest stays sealed even with no stage left, and a call that changed no stage never
    // touches the crest's state.
    if (changed && !anyLeft && data.kamonState == KamonState::Release) {
        data.kamonState = KamonState::Complete;
    }
    return changed;
}

void MergeProgressData::OnCalculate() {
    const std::shared_ptr<ProgressData> progress = _ProgressData.Value();
    const std::shared_ptr<GameMaster> master = _GameMaster.Value();
    std::string repaired, opened;
    std::set<std::string> merged;
    for (const KamonMaster& crest : master->kamonMasters) {
        // Without this, a second entry with another stage count would resize the list just fitted
        // to the first.
        if (!merged.insert(crest.kamonName).second) {
            continue;  // a second master entry of a name: the first one is the crest
        }
        if (KamonData* data = progress->Find(crest.kamonName)) {
            // Taken before the repair, which changes the size, so the report gives the stored
            // length.
            const std::size_t had = data->stageStates.size();
            if (RepairStages(*data, crest)) {
                repaired += (repaired.empty() ? "" : "; ") + crest.kamonName + " had " + std::to_string(had);
            }
            if (CompleteOpenStages(*data, crest)) {
                opened += (opened.empty() ? "" : ", ") + crest.kamonName;
            }
            continue;
        }
        KamonData added;
        added.kamonName = crest.kamonName;
        added.kamonState = KamonState::Sealed;
        for (const StageKind kind : crest.stageKind) {
            added.stageStates.push_back(FirstState(kind));
        }
        progress->kamonDatas.push_back(std::move(added));
    }
    if (!repaired.empty()) {
        engine::StoredRecords::Repaired(CO::KEY_PROGRESS_PREFS,
                                        "stage lists that were not one state per stage (" + repaired + ")");
    }
    if (!opened.empty()) {
        engine::Log::Error("stages this version shows from the start count as complete in " + opened);
    }
    _MergedProgressData.SetValue(progress);
}

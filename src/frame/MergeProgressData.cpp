#include "frame/MergeProgressData.h"

#include <string>

#include "const/CO.h"
#include "engine/platform/StoredRecords.h"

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
    for (std::size_t i = data.stageStates.size(); i < stages; ++i) {
        data.stageStates.push_back(FirstState(master.stageKind[i]));
    }
    return true;
}

void MergeProgressData::OnCalculate() {
    const std::shared_ptr<ProgressData> progress = _ProgressData.Value();
    const std::shared_ptr<GameMaster> master = _GameMaster.Value();
    std::string repaired;
    for (const KamonMaster& crest : master->kamonMasters) {
        if (KamonData* data = progress->Find(crest.kamonName)) {
            const std::size_t had = data->stageStates.size();
            if (RepairStages(*data, crest)) {
                repaired += (repaired.empty() ? "" : "; ") + crest.kamonName + " had " + std::to_string(had);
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
    _MergedProgressData.SetValue(progress);
}

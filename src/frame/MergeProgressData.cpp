#include "frame/MergeProgressData.h"

MergeProgressData::MergeProgressData()
    : _ProgressData(std::make_shared<ProgressData>()), _GameMaster(std::make_shared<GameMaster>()) {
    Owns(_MergedProgressData);
    DependsOn(_ProgressData);
    DependsOn(_GameMaster);
}

void MergeProgressData::OnCalculate() {
    const std::shared_ptr<ProgressData> progress = _ProgressData.Value();
    const std::shared_ptr<GameMaster> master = _GameMaster.Value();
    for (const KamonMaster& crest : master->kamonMasters) {
        if (progress->Find(crest.kamonName) != nullptr) {
            continue;
        }
        KamonData added;
        added.kamonName = crest.kamonName;
        added.kamonState = KamonState::Sealed;
        for (const StageKind kind : crest.stageKind) {
            added.stageStates.push_back(kind == StageKind::Open ? StageState::Complete : StageState::Incomplete);
        }
        progress->kamonDatas.push_back(std::move(added));
    }
    _MergedProgressData.SetValue(progress);
}

/*
 * Moves saved records between storage and a graph's slots. The calculators load progress,
 * settings, master data and position onto outputs; the merge step adds missing crests to the
 * progress; the two states write progress and position back when entered. Loading and saving of
 * the position copy the same seven fields, so a field added to one belongs in the other too.
 */
#include "frame/RecordHandlers.h"

#include "const/CO.h"

void LoadProgressData::OnCalculate() { _ProgressData.SetValue(ProgressData::LoadProgressData()); }

void LoadSettingData::OnCalculate() { _SettingData.SetValue(SettingData::LoadSettingData()); }

void LoadGameMaster::OnCalculate() { _GameMaster.SetValue(GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME)); }

LoadPositionData::LoadPositionData() {
    Owns(_SceneName);
    Owns(_ScrollPosition);
    Owns(_KamonName);
    Owns(_StageId);
    Owns(_IsStageClear);
    Owns(_ClearStageId);
    Owns(_Tilesize);
}

void LoadPositionData::OnCalculate() {
    // Loaded once, so the seven outputs come from one record.
    const auto position = PositionData::LoadPositionData();
    _SceneName.SetValue(position->sceneName);
    _ScrollPosition.SetValue(position->scrollPosition);
    _KamonName.SetValue(position->kamonName);
    _StageId.SetValue(position->stageId);
    _IsStageClear.SetValue(position->isStageClear);
    _ClearStageId.SetValue(position->clearStageId);
    _Tilesize.SetValue(position->tilesize);
}

// The inputs begin as empty objects, since OnCalculate dereferences both unchecked.
MergeProgressData::MergeProgressData()
    : _ProgressData(std::make_shared<ProgressData>()), _GameMaster(std::make_shared<GameMaster>()) {
    Owns(_MergedProgressData);
    DependsOn(_ProgressData);
    DependsOn(_GameMaster);
}

void MergeProgressData::OnCalculate() {
    const std::shared_ptr<ProgressData> progress = _ProgressData.Value();
    const std::shared_ptr<GameMaster> master = _GameMaster.Value();
    // Crests already in the progress are left untouched. A new one is sealed, with one state per
    // master stage: Open stages start Complete and all others Incomplete.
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
    // The input's own object goes out, so other holders of that pointer see the added crests too.
    _MergedProgressData.SetValue(progress);
}

// Starts with an empty record because OnStateBegin dereferences the value.
SaveProgressData::SaveProgressData() : _ProgressData(std::make_shared<ProgressData>()) {}

void SaveProgressData::OnStateBegin() { ProgressData::SaveProgressData(*_ProgressData.Value()); }

void SavePositionData::OnStateBegin() {
    // The inputs are gathered into a local record first, so a single save call writes the whole
    // place.
    PositionData position;
    position.sceneName = _SceneName.Value();
    position.scrollPosition = _ScrollPosition.Value();
    position.kamonName = _KamonName.Value();
    position.stageId = _StageId.Value();
    position.isStageClear = _IsStageClear.Value();
    position.clearStageId = _ClearStageId.Value();
    position.tilesize = _Tilesize.Value();
    PositionData::SavePositionData(position);
}

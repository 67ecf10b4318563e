/*
 * Turns one stored position record into separate outputs that a graph can wire singly. The
 * constructor registers the outputs, and OnCalculate fills them.
 */
#include "frame/LoadPositionData.h"

LoadPositionData::LoadPositionData() {
    Owns(_SceneName);
    Owns(_ScrollPosition);
    Owns(_KamonName);
    Owns(_StageId);
    Owns(_IsStageClear);
    Owns(_ClearStageId);
    Owns(_Tilesize);
    Owns(_IsKamonClear);
}

void LoadPositionData::OnCalculate() {
    // One load feeds all eight outputs, so their values belong to the same record.
    const auto position = PositionData::LoadPositionData();
    _SceneName.SetValue(position->sceneName);
    _ScrollPosition.SetValue(position->scrollPosition);
    _KamonName.SetValue(position->kamonName);
    _StageId.SetValue(position->stageId);
    _IsStageClear.SetValue(position->isStageClear);
    _ClearStageId.SetValue(position->clearStageId);
    _Tilesize.SetValue(position->tilesize);
    _IsKamonClear.SetValue(position->isKamonClear);
}

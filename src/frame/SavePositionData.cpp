/*
 * Collects the current input values into one PositionData and stores it with a single call on
 * entry, so the fields are saved together.
 */
#include "frame/SavePositionData.h"

void SavePositionData::OnStateBegin() {
    PositionData position;
    position.sceneName = _SceneName.Value();
    position.scrollPosition = _ScrollPosition.Value();
    position.kamonName = _KamonName.Value();
    position.stageId = _StageId.Value();
    position.isStageClear = _IsStageClear.Value();
    position.clearStageId = _ClearStageId.Value();
    position.tilesize = _Tilesize.Value();
    position.isKamonClear = _IsKamonClear.Value();
    PositionData::SavePositionData(position);
}

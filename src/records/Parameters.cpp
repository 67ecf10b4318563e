/*
 * Gives each scene parameter its starting value, with new record objects for progress and
 * settings.
 */
#include "records/Parameters.h"

#include <memory>

void Param::DefineSceneParameters(engine::fsm::ParameterContainer& p) {
    // The leading :: is needed: inside Param, plain ProgressData names the key, not the record
    // type; the same goes for SettingData.
    p.Define(ProgressData, ProgressDataVariable(std::make_shared<::ProgressData>()));
    p.Define(SettingData, SettingDataVariable(std::make_shared<::SettingData>()));
    p.Define(KamonName, std::string());
    p.Define(ClickKamonName, std::string());
    p.Define(TouchPosition, engine::Vec3{});
    p.Define(SceneName, std::string());
    p.Define(ScrollPosition, 0.0f);
    p.Define(StageId, 0);
    p.Define(ClearStageId, 0);
    p.Define(IsStageClear, false);
    p.Define(IsKamonClear, false);
    p.Define(Tilesize, 0.0f);
}

/*
 * Puts the result of SettingData::LoadSettingData on the output at each computation.
 */
#include "frame/LoadSettingData.h"

void LoadSettingData::OnCalculate() { _SettingData.SetValue(SettingData::LoadSettingData()); }

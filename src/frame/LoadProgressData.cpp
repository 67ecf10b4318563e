/*
 * Puts the result of ProgressData::LoadProgressData on the output at each computation.
 */
#include "frame/LoadProgressData.h"

void LoadProgressData::OnCalculate() { _ProgressData.SetValue(ProgressData::LoadProgressData()); }

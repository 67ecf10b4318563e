/*
 * Saves the progress on entry; the default empty record keeps the dereference valid.
 */
#include "frame/SaveProgressData.h"

SaveProgressData::SaveProgressData() : _ProgressData(std::make_shared<ProgressData>()) {}

void SaveProgressData::OnStateBegin() { ProgressData::SaveProgressData(*_ProgressData.Value()); }

/*
 * Loads and saves the record through one shared key, so what Save writes is what the next Load
 * looks up.
 */
#include "records/TutorialRecord.h"

#include "const/CO.h"
#include "engine/platform/StoredRecords.h"

TutorialRecord TutorialRecord::Load() {
    return engine::StoredRecords::Load<TutorialRecord>(CO::KEY_TUTORIAL_PREFS).value_or(TutorialRecord{});
}

void TutorialRecord::Save(TutorialRecord& record) { engine::StoredRecords::Save(CO::KEY_TUTORIAL_PREFS, record); }

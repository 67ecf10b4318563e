/*
 * Loads and saves the player's place as one stored record, falling back to the title scene.
 */
#include "records/PositionData.h"

#include "const/CO.h"
#include "engine/platform/StoredRecords.h"

std::shared_ptr<PositionData> PositionData::LoadPositionData() {
    auto fresh = std::make_shared<PositionData>();
    // Set before the load because fresh is both handed to the repairing load and returned when
    // that yields nothing.
    fresh->sceneName = std::string(CO::TITLE_SCENE);
    if (auto stored = engine::StoredRecords::Load<PositionData>(CO::KEY_POSITION_PREFS, engine::json::Mode::Repair,
                                                                fresh.get())) {
        return std::make_shared<PositionData>(std::move(*stored));
    }
    return fresh;
}

void PositionData::SavePositionData(PositionData& positionData) {
    engine::StoredRecords::Save(CO::KEY_POSITION_PREFS, positionData);
}

#pragma once

#include <memory>
#include <string>

#include "engine/core/JsonRecord.h"

// The player's place in the app, so that a new start resumes there.
struct PositionData {
    std::string version;
    std::string sceneName;
    float scrollPosition = 0;
    std::string kamonName;
    int stageId = 0;
    bool isStageClear = false;
    int clearStageId = 0;
    float tilesize = 0;
    bool isKamonClear = false;  // a completed crest whose celebration is still to be shown

    static void Fields(auto& self, auto&& field) {
        field("version", self.version);
        field("sceneName", self.sceneName);
        field("scrollPosition", self.scrollPosition);
        field("kamonName", self.kamonName);
        field("stageId", self.stageId, engine::json::Range{0, 24});
        field("isStageClear", self.isStageClear);
        field("clearStageId", self.clearStageId, engine::json::Range{0, 24});
        field("tilesize", self.tilesize);
        field("isKamonClear", self.isKamonClear);
    }

    // The stored place, or a fresh one on the title (not saved).
    static std::shared_ptr<PositionData> LoadPositionData();
    static void SavePositionData(PositionData& positionData);
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "const/CO.h"
#include "records/KamonTypes.h"
#include "engine/core/JsonRecord.h"

// The player's progress on one crest.
struct KamonData {
    std::string kamonName;
    KamonState kamonState = KamonState::Sealed;
    std::vector<StageState> stageStates;  // by stage id

    static void Fields(auto& self, auto&& field) {
        field("kamonName", self.kamonName);
        field("kamonState", self.kamonState);
        field("stageStates", self.stageStates);
    }
};

// The player's progress: points and the state of every crest and stage.
struct ProgressData {
    std::string version;
    std::string gameStartDateTime;  // the day of the first start, "YYYY-MM-DD 00:00:00"
    std::string userid;
    std::string passwd;
    int points = 0;
    std::vector<KamonData> kamonDatas;  // in the order the merge added them

    static void Fields(auto& self, auto&& field) {
        field("version", self.version);
        field("gameStartDateTime", self.gameStartDateTime);
        field("userid", self.userid);
        field("passwd", self.passwd);
        field("points", self.points, engine::json::Capped(0, CO::MAX_POINT));
        field("kamonDatas", self.kamonDatas);
    }

    // The stored progress, or a fresh one (not saved) when none is stored or it cannot be read.
    static std::shared_ptr<ProgressData> LoadProgressData();
    // Stamps the version and stores the record.
    static void SaveProgressData(ProgressData& progressData);
    // The entry of the named crest, or null.
    KamonData* Find(const std::string& kamonName);
    const KamonData* Find(const std::string& kamonName) const;
    // Whether the points are at the most a gain can bring (CO::MAX_POINT).
    bool PointsFull() const { return points >= CO::MAX_POINT; }
    // How many crests are in the given state.
    int Count(KamonState state) const;
};

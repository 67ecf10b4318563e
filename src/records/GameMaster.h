#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/KamonTypes.h"

// The master entry of one crest: its key name, display name and the kind of each stage.
struct KamonMaster {
    std::string kamonName;
    std::string kamonJpnName;
    std::vector<StageKind> stageKind;  // by stage id

    static void Fields(auto& self, auto&& field) {
        field("kamonName", self.kamonName);
        field("kamonJpnName", self.kamonJpnName);
        field("stageKind", self.stageKind);
    }
};

// The crest master data shipped with the game, in the game's order.
struct GameMaster {
    std::vector<KamonMaster> kamonMasters;

    static void Fields(auto& self, auto&& field) { field("kamonMasters", self.kamonMasters); }

    // Parses the text resource at filename; throws std::runtime_error naming it when it is missing or
    // not master data.
    static std::shared_ptr<GameMaster> LoadGameMaster(std::string_view filename);
    // The crest's number in the collection, from 1; 0 when the master has no such crest.
    int NumberOf(const std::string& kamonName) const;
    // The first entry of the named crest, or null.
    const KamonMaster* Find(const std::string& kamonName) const;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/KamonTypes.h"

// The master entry of one crest: its key name, display names, the kind of each stage and, where the
// master data has them, each stage's difficulty.
struct KamonMaster {
    std::string kamonName;
    std::string kamonJpnName;
    std::vector<StageKind> stageKind;  // by stage id
    // The display name in the other languages; empty in master data that has only the Japanese one.
    std::string kamonEngName;
    std::string kamonChnName;
    std::string kamonKorName;
    // By stage id: 1 (easiest) to 5 for a stage to play, 0 for one without a rating; empty in master
    // data without ratings.
    std::vector<std::int32_t> stageLevel;

    static void Fields(auto& self, auto&& field) {
        field("kamonName", self.kamonName);
        field("kamonJpnName", self.kamonJpnName);
        field("kamonEngName", self.kamonEngName);
        field("kamonChnName", self.kamonChnName);
        field("kamonKorName", self.kamonKorName);
        field("stageKind", self.stageKind);
        field("stageLevel", self.stageLevel);
    }

    // The display name in the language of the text table's key ("JAPANESE", "ENGLISH", "CHINESE",
    // "KOREAN"); the Japanese name where the master has none in that language.
    const std::string& DisplayName(const std::string& languageKey) const;
    // The difficulty of the stage, 1 to 5; 0 when the master rates it not (or out of 1 to 5).
    int LevelOf(int stageId) const;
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

/*
 * Loads the crest master data through a one-entry cache and answers lookups on it. Each load
 * returns its own copy, so a caller's changes do not reach the cache. The lookups scan in order
 * and report a missing crest or rating as 0 or null.
 */
#include "records/GameMaster.h"

#include <stdexcept>

#include "engine/core/JsonRecord.h"
#include "engine/res/Resources.h"

std::shared_ptr<GameMaster> GameMaster::LoadGameMaster(std::string_view filename) {
    // Every scene asks for the master: the text is read each time (another assets folder, a test's
    // own master), but parsed only when it is not the text parsed last.
    static std::string parsedText;
    static GameMaster parsed;
    std::string text = engine::Resources::LoadText(filename);
    // An empty parsedText means nothing is cached yet; without that test an empty resource would
    // match it and skip the parser.
    if (text != parsedText || parsedText.empty()) {
        engine::json::ReadError error;
        auto master = engine::json::FromJson<GameMaster>(text, &error);
        if (!master) {
            throw std::runtime_error("master data " + std::string(filename) + ": " + error.message);
        }
        // The cache changes only after a successful parse, so a failed one leaves the previous
        // master and its text paired.
        parsed = std::move(*master);
        parsedText = std::move(text);
    }
    return std::make_shared<GameMaster>(parsed);
}

const std::string& KamonMaster::DisplayName(const std::string& languageKey) const {
    const std::string* name = &kamonJpnName;
    if (languageKey == "ENGLISH") {
        name = &kamonEngName;
    } else if (languageKey == "CHINESE") {
        name = &kamonChnName;
    } else if (languageKey == "KOREAN") {
        name = &kamonKorName;
    }
    return name->empty() ? kamonJpnName : *name;
}

// An id outside the ratings or a level outside 1 to 5 gives 0: a stored 6 counts as unrated.
int KamonMaster::LevelOf(int stageId) const {
    if (stageId < 0 || stageId >= static_cast<int>(stageLevel.size())) {
        return 0;
    }
    const int level = stageLevel[static_cast<std::size_t>(stageId)];
    return level >= 1 && level <= 5 ? level : 0;
}

int GameMaster::NumberOf(const std::string& kamonName) const {
    for (std::size_t i = 0; i < kamonMasters.size(); ++i) {
        if (kamonMasters[i].kamonName == kamonName) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// The pointer leads into kamonMasters, so it holds only while this master lives and the list is
// not changed.
const KamonMaster* GameMaster::Find(const std::string& kamonName) const {
    for (const KamonMaster& master : kamonMasters) {
        if (master.kamonName == kamonName) {
            return &master;
        }
    }
    return nullptr;
}

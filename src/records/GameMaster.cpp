#include "records/GameMaster.h"

#include <stdexcept>

#include "engine/core/JsonRecord.h"
#include "engine/res/Resources.h"

std::shared_ptr<GameMaster> GameMaster::LoadGameMaster(std::string_view filename) {
    const std::string text = engine::Resources::LoadText(filename);
    engine::json::ReadError error;
    auto master = engine::json::FromJson<GameMaster>(text, &error);
    if (!master) {
        throw std::runtime_error("master data " + std::string(filename) + ": " + error.message);
    }
    return std::make_shared<GameMaster>(std::move(*master));
}

const KamonMaster* GameMaster::Find(const std::string& kamonName) const {
    for (const KamonMaster& master : kamonMasters) {
        if (master.kamonName == kamonName) {
            return &master;
        }
    }
    return nullptr;
}

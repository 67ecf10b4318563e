#include "engine/platform/StoredRecords.h"

#include "engine/core/Log.h"

namespace engine {

void StoredRecords::SetAside(std::string_view key, std::string_view reason) {
    auto& store = Preferences::Store();
    const std::string badKey = std::string(key) + std::string(kBadSuffix);
    store.SetString(badKey, store.GetString(key));
    store.DeleteKey(key);
    Log::Error("preferences: " + std::string(key) + " could not be read (" + std::string(reason) + "); kept as " +
               badKey);
}

}  // namespace engine

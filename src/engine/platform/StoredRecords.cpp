#include "engine/platform/StoredRecords.h"

#include "engine/core/Log.h"

namespace engine {

void StoredRecords::SetAside(std::string_view key, std::string_view reason) {
    auto& store = Preferences::Store();
    const std::string badKey = KeepBadCopy(key, store.GetString(key));
    store.DeleteKey(key);
    Log::Error("preferences: " + std::string(key) + " could not be read (" + std::string(reason) + "); kept as " +
               badKey);
}

std::string StoredRecords::KeepBadCopy(std::string_view key, const std::string& text, bool* kept) {
    auto& store = Preferences::Store();
    const std::string badKey = std::string(key) + std::string(kBadSuffix);
    if (kept != nullptr) {
        *kept = false;
    }
    if (store.HasKey(badKey) && store.GetString(badKey) == text) {
        return badKey;
    }
    if (kept != nullptr) {
        *kept = true;
    }
    auto copy = [&](int i) { return i == 0 ? badKey : badKey + "." + std::to_string(i); };
    for (int i = kBadCopies - 1; i > 0; --i) {
        if (store.HasKey(copy(i - 1))) {
            store.SetString(copy(i), store.GetString(copy(i - 1)));
        }
    }
    store.SetString(badKey, text);
    return badKey;
}

void StoredRecords::Repaired(std::string_view key, const std::string& text, const std::vector<std::string>& misfits) {
    bool kept = false;
    const std::string badKey = KeepBadCopy(key, text, &kept);
    if (!kept) {
        return;  // this very text was kept and reported when it was first read
    }
    std::string members;
    for (const std::string& misfit : misfits) {
        members += (members.empty() ? "" : "; ") + misfit;
    }
    Log::Error("preferences: " + std::string(key) + " has members that do not fit (" + members +
               "); they keep their defaults, the rest is read, the text is kept as " + badKey);
}

}  // namespace engine

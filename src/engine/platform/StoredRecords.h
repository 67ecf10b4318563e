#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonRecord.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/Preferences.h"

namespace engine {

// Records kept as JSON texts in the installed preferences store, one key each.
class StoredRecords {
public:
    // Suffix of the key under which an unreadable text is kept.
    static constexpr std::string_view kBadSuffix = ".bad";

    // Stamps record's version with the running app's version text and stores its JSON under key.
    template <json::Record R>
    static void Save(std::string_view key, R& record) {
        record.version = AppVersion::Text();
        // Records such as a long puzzle history are written many times; keep the text's storage.
        static thread_local std::string text;
        json::ToJson(record, text);
        Preferences::Store().SetString(key, text);
    }

    // The record stored under key; nothing when none is stored. A text that cannot be read as R is
    // set aside (see SetAside) and reads as nothing.
    template <json::Record R>
    static std::optional<R> Load(std::string_view key) {
        auto& store = Preferences::Store();
        if (!store.HasKey(key)) {
            return std::nullopt;
        }
        json::ReadError error;
        auto record = json::FromJson<R>(store.GetString(key), &error);
        if (!record) {
            SetAside(key, error.message);
        }
        return record;
    }

    // Moves the text under key to key + ".bad", so that a damaged record is no longer read but is not
    // lost, and reports it in one line.
    static void SetAside(std::string_view key, std::string_view reason);
};

}  // namespace engine

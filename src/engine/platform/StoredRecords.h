#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/Preferences.h"

namespace engine {

// Records kept as JSON texts in the installed preferences store, one key each.
class StoredRecords {
public:
    // Suffix of the key under which an unreadable text is kept.
    static constexpr std::string_view kBadSuffix = ".bad";

    // Records saved while one is open are written together, as one write, when the last one open
    // closes: after a crash either all of them are stored or none is. Loads read them back before that.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
    };

    // Stamps record's version with the running app's version text and stores its JSON under key.
    template <json::Record R>
    static void Save(std::string_view key, R& record) {
        record.version = AppVersion::Text();
        // Records such as a long puzzle history are written many times; keep the text's storage.
        static thread_local std::string text;
        json::ToJson(record, text);
        Write(key, text);
    }

    // The record stored under key; nothing when none is stored.
    //
    // Read with Mode::Repair (the default), a member that does not fit keeps its value in defaults
    // (its zero value when none are given) and the rest is kept; the text as it was is kept under
    // key + ".bad" (see KeepBadCopy) and one line names the members. A text that is not a JSON object, or read with Mode::Strict any member that does
    // not fit, is set aside (see SetAside) and reads as nothing.
    template <json::Record R>
    static std::optional<R> Load(std::string_view key, json::Mode mode = json::Mode::Repair,
                                 const R* defaults = nullptr) {
        const std::optional<std::string> stored = Text(key);
        if (!stored) {
            return std::nullopt;
        }
        const std::string& text = *stored;
        json::ReadError error;
        auto record = json::FromJson<R>(text, &error, mode, defaults);
        if (!record) {
            SetAside(key, error.message);
        } else if (!error.misfits.empty()) {
            Repaired(key, text, error.misfits);
        }
        return record;
    }

    // Moves the text under key to key + ".bad", so that a damaged record is no longer read but is not
    // lost, and reports it in one line.
    static void SetAside(std::string_view key, std::string_view reason);
    // Keeps text under key + ".bad", moving the earlier copies on to ".bad.1", ".bad.2" and so on (the
    // last kBadCopies are kept); nothing changes when ".bad" already holds the same text. Returns
    // the key it is kept under, and in kept whether the text was new.
    static std::string KeepBadCopy(std::string_view key, const std::string& text, bool* kept = nullptr);
    static constexpr int kBadCopies = 5;

    // A record read from key had to be mended after it was read (what says how): the stored text is
    // kept as a bad copy, one line says so, and the damage listener is told.
    static void Repaired(std::string_view key, const std::string& what);

    // Told the key of every record that is set aside or repaired as it is read.
    using DamageListener = std::function<void(std::string_view key)>;
    static void SetDamageListener(DamageListener listener);

private:
    // The text stored under key (or waiting in an open Together), if any.
    static std::optional<std::string> Text(std::string_view key);
    static void Write(std::string_view key, const std::string& text);
    static void Damaged(std::string_view key);
    static void Repaired(std::string_view key, const std::string& text, const std::vector<std::string>& misfits);
};

}  // namespace engine

/*
 * Passes reads and writes through to an underlying store and holds in memory the writes it
 * refuses. SetString, DeleteKey and Apply all go through Write, which first flushes what is held,
 * so older changes reach the store before newer ones. Reads look in m_held before the store, so a
 * caller sees its latest write even while saving fails. Failed and ReadFailed keep a lasting fault
 * from filling the log.
 */
#include "engine/platform/BufferedPreferencesStore.h"

#include "engine/core/Log.h"

namespace engine {

BufferedPreferencesStore::BufferedPreferencesStore(std::shared_ptr<PreferencesStore> store) : m_store(std::move(store)) {}

// The app flushes (and reports) before it quits; this last try is silent, since it can run after
// the log is gone.
BufferedPreferencesStore::~BufferedPreferencesStore() { Flush(); }

bool BufferedPreferencesStore::HasKey(std::string_view key) {
    if (const auto held = m_held.find(key); held != m_held.end()) {
        // A held delete is an entry with no value, so the key reads as absent even if the store
        // still has it.
        return held->second.has_value();
    }
    try {
        return m_store->HasKey(key);
    } catch (const PreferencesStoreError& error) {
        ReadFailed(error);
        return false;
    }
}

std::string BufferedPreferencesStore::GetString(std::string_view key) {
    if (const auto held = m_held.find(key); held != m_held.end()) {
        return held->second.value_or(std::string());
    }
    try {
        return m_store->GetString(key);
    } catch (const PreferencesStoreError& error) {
        ReadFailed(error);
        return {};
    }
}

void BufferedPreferencesStore::SetString(std::string_view key, std::string_view value) {
    Write({{std::string(key), std::string(value)}});
}

void BufferedPreferencesStore::DeleteKey(std::string_view key) { Write({{std::string(key), std::nullopt}}); }

void BufferedPreferencesStore::Apply(const std::vector<PreferencesChange>& changes) { Write(changes); }

void BufferedPreferencesStore::Write(const std::vector<PreferencesChange>& changes) {
    if (changes.empty()) {
        return;
    }
    // New changes go out only once nothing older is held; otherwise a later flush would overwrite
    // them with stale values.
    if (Flush()) {
        try {
            if (changes.size() == 1) {
                const PreferencesChange& change = changes.front();
                if (change.value) {
                    m_store->SetString(change.key, *change.value);
                } else {
                    m_store->DeleteKey(change.key);
                }
            } else {
                m_store->Apply(changes);
            }
            return;
        } catch (const PreferencesStoreError& error) {
            Failed(changes.front().key, error);
        }
    }
    // Still failing: keep these too, newest value wins.
    for (const PreferencesChange& change : changes) {
        // Holding x=1 and then x=2 leaves one entry, x=2; a delete replaces a held value the same
        // way.
        m_held.insert_or_assign(change.key, change.value);
    }
}

bool BufferedPreferencesStore::Flush() {
    if (m_held.empty()) {
        m_failing = false;
        return true;
    }
    std::vector<PreferencesChange> changes;
    changes.reserve(m_held.size());
    for (const auto& [key, value] : m_held) {
        changes.push_back({key, value});
    }
    try {
        m_store->Apply(changes);
    } catch (const PreferencesStoreError&) {
        // m_held is left as it is, so the next write or Flush tries the same changes again.
        return false;
    }
    m_held.clear();
    m_failing = false;
    return true;
}

void BufferedPreferencesStore::Failed(const std::string& key, const PreferencesStoreError& error) {
    if (m_failing) {
        return;
    }
    m_failing = true;
    Log::Error(std::string("preferences: could not save ") + key + " (" + error.what() +
               "); keeping it in memory and trying again");
    if (m_onFailure) {
        m_onFailure(error.what());
    }
}

void BufferedPreferencesStore::ReadFailed(const PreferencesStoreError& error) {
    if (m_readFailed) {
        return;
    }
    // Unlike m_failing this is not reset, so one read failure at most is logged in the object's
    // lifetime.
    m_readFailed = true;
    Log::Error(std::string("preferences: could not read (") + error.what() + "); reading on as if nothing were stored");
}

}  // namespace engine

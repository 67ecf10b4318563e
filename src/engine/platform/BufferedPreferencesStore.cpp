#include "engine/platform/BufferedPreferencesStore.h"

#include "engine/core/Log.h"

namespace engine {

BufferedPreferencesStore::BufferedPreferencesStore(std::shared_ptr<PreferencesStore> store) : m_store(std::move(store)) {}

// The app flushes (and reports) before it quits; this last try is silent, since it can run after
// the log is gone.
BufferedPreferencesStore::~BufferedPreferencesStore() { Flush(); }

bool BufferedPreferencesStore::HasKey(std::string_view key) {
    if (const auto held = m_held.find(key); held != m_held.end()) {
        return held->second.has_value();
    }
    return m_store->HasKey(key);
}

std::string BufferedPreferencesStore::GetString(std::string_view key) {
    if (const auto held = m_held.find(key); held != m_held.end()) {
        return held->second.value_or(std::string());
    }
    return m_store->GetString(key);
}

void BufferedPreferencesStore::SetString(std::string_view key, std::string_view value) {
    Flush();
    Write(std::string(key), std::string(value));
}

void BufferedPreferencesStore::DeleteKey(std::string_view key) {
    Flush();
    Write(std::string(key), std::nullopt);
}

void BufferedPreferencesStore::Write(const std::string& key, const Held& value) {
    if (!m_held.empty()) {
        // Still failing: keep this one too, newest value wins.
        m_held.insert_or_assign(key, value);
        return;
    }
    try {
        if (value) {
            m_store->SetString(key, *value);
        } else {
            m_store->DeleteKey(key);
        }
    } catch (const PreferencesStoreError& error) {
        m_held.insert_or_assign(key, value);
        Failed(key, error);
    }
}

bool BufferedPreferencesStore::Flush() {
    while (!m_held.empty()) {
        const auto first = m_held.begin();
        try {
            if (first->second) {
                m_store->SetString(first->first, *first->second);
            } else {
                m_store->DeleteKey(first->first);
            }
        } catch (const PreferencesStoreError&) {
            return false;
        }
        m_held.erase(first);
    }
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

}  // namespace engine

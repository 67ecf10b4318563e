#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/PreferencesStore.h"

namespace engine {

// A preferences store held in memory that records every write, for tests.
class MemoryPreferencesStore final : public PreferencesStore {
public:
    bool HasKey(std::string_view key) override { return m_values.find(key) != m_values.end(); }

    std::string GetString(std::string_view key) override {
        const auto found = m_values.find(key);
        return found == m_values.end() ? std::string() : found->second;
    }

    void SetString(std::string_view key, std::string_view value) override {
        m_values.insert_or_assign(std::string(key), std::string(value));
        m_writes.emplace_back(key);
    }

    void DeleteKey(std::string_view key) override {
        const auto found = m_values.find(key);
        if (found != m_values.end()) {
            m_values.erase(found);
        }
        m_deletes.emplace_back(key);
    }

    void Apply(const std::vector<PreferencesChange>& changes) override {
        std::vector<std::string> keys;
        for (const PreferencesChange& change : changes) {
            keys.push_back(change.key);
        }
        m_batches.push_back(std::move(keys));
        PreferencesStore::Apply(changes);
    }

    // The keys of each Apply, in order.
    const std::vector<std::vector<std::string>>& Batches() const { return m_batches; }
    // Keys written, in order, one entry per SetString.
    const std::vector<std::string>& Writes() const { return m_writes; }
    // Keys deleted, in order, one entry per DeleteKey.
    const std::vector<std::string>& Deletes() const { return m_deletes; }

private:
    std::map<std::string, std::string, std::less<>> m_values;
    std::vector<std::string> m_writes;
    std::vector<std::string> m_deletes;
    std::vector<std::vector<std::string>> m_batches;
};

}  // namespace engine

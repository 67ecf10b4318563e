#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/PreferencesStore.h"

namespace engine {

// A preferences store that never lets a failed write stop the app. A write the store under it
// refuses (a full disk, a locked or read-only file) is kept in memory, read back from there, and
// tried again before every later write and at Flush (the app flushes when it quits); what is held
// goes out as one write, so changes made together stay together. Nothing already stored is touched
// by a failure. The first failure of a run of failures is logged and reported to the listener once;
// the run ends when everything held has been written. A read the store refuses reads as nothing
// stored, with one line.
class BufferedPreferencesStore final : public PreferencesStore {
public:
    using FailureListener = std::function<void(const std::string& message)>;

    explicit BufferedPreferencesStore(std::shared_ptr<PreferencesStore> store);
    ~BufferedPreferencesStore() override;

    bool HasKey(std::string_view key) override;
    std::string GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void Apply(const std::vector<PreferencesChange>& changes) override;

    // Writes what is held; true when nothing is left held.
    bool Flush();
    bool HasHeldWrites() const { return !m_held.empty(); }
    // Told once when writes start failing (again).
    void SetFailureListener(FailureListener listener) { m_onFailure = std::move(listener); }

private:
    // A held value; nothing for a held delete.
    using Held = std::optional<std::string>;
    void Write(const std::vector<PreferencesChange>& changes);
    void Failed(const std::string& key, const PreferencesStoreError& error);
    void ReadFailed(const PreferencesStoreError& error);

    std::shared_ptr<PreferencesStore> m_store;
    std::map<std::string, Held, std::less<>> m_held;
    bool m_failing = false;
    bool m_readFailed = false;
    FailureListener m_onFailure;
};

}  // namespace engine

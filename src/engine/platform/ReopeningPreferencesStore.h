#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PreferencesStore.h"

namespace engine {

// The store of a file that could not be opened for writing (a read-only folder, a full disk, a lock
// another program keeps, a data folder that cannot be made). It reads what could be read of the file
// when it was made; every write first tries to open the file again, at most once every
// kRetrySeconds, and is refused like any failed write until it opens. From then on everything goes
// to the store it opened.
class ReopeningPreferencesStore final : public PreferencesStore {
public:
    static constexpr double kRetrySeconds = 1.0;
    // Opens the store for writing; throws PreferencesStoreError while it cannot.
    using Opener = std::function<std::shared_ptr<PreferencesStore>()>;

    ReopeningPreferencesStore(const std::vector<std::pair<std::string, std::string>>& readable, Opener open);

    bool HasKey(std::string_view key) override;
    std::string GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void Apply(const std::vector<PreferencesChange>& changes) override;

    bool IsOpen() const { return m_opened != nullptr; }

private:
    PreferencesStore& Opened();

    std::map<std::string, std::string, std::less<>> m_readable;
    Opener m_open;
    std::shared_ptr<PreferencesStore> m_opened;
    std::chrono::steady_clock::time_point m_lastTry{};
    bool m_tried = false;
};

}  // namespace engine

/*
 * Serves reads from a snapshot until a write manages to open the real store, then forwards
 * everything to it. Reads never trigger an attempt; SetString, DeleteKey and Apply do, through
 * Opened.
 */
#include "engine/platform/ReopeningPreferencesStore.h"

namespace engine {

ReopeningPreferencesStore::ReopeningPreferencesStore(const std::vector<std::pair<std::string, std::string>>& readable,
                                                     Opener open)
    : m_readable(readable.begin(), readable.end()), m_open(std::move(open)) {}

bool ReopeningPreferencesStore::HasKey(std::string_view key) {
    if (m_opened) {
        return m_opened->HasKey(key);
    }
    return m_readable.find(key) != m_readable.end();
}

std::string ReopeningPreferencesStore::GetString(std::string_view key) {
    if (m_opened) {
        return m_opened->GetString(key);
    }
    const auto found = m_readable.find(key);
    return found == m_readable.end() ? std::string() : found->second;
}

void ReopeningPreferencesStore::SetString(std::string_view key, std::string_view value) {
    Opened().SetString(key, value);
}

void ReopeningPreferencesStore::DeleteKey(std::string_view key) { Opened().DeleteKey(key); }

void ReopeningPreferencesStore::Apply(const std::vector<PreferencesChange>& changes) { Opened().Apply(changes); }

PreferencesStore& ReopeningPreferencesStore::Opened() {
    if (m_opened) {
        return *m_opened;
    }
    // Opening costs file system calls and may wait on a lock; a burst of writes tries it once.
    const auto now = std::chrono::steady_clock::now();
    // A write 0.4 s after a failed attempt is refused without calling the opener; one 1.2 s after
    // tries again. m_tried lets the first write through.
    if (m_tried && now - m_lastTry < std::chrono::duration<double>(kRetrySeconds)) {
        throw PreferencesStoreError("preferences store: still cannot be opened for writing");
    }
    m_tried = true;
    // Recorded before opening, because a throwing opener must still start the wait.
    m_lastTry = now;
    m_opened = m_open();
    // Reached only once opening succeeded; after a throw the snapshot stays and keeps answering
    // reads.
    m_readable.clear();
    return *m_opened;
}

}  // namespace engine

#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One change of a batch: a value to store under key, or nothing to remove the key.
struct PreferencesChange {
    std::string key;
    std::optional<std::string> value;
};

// A persistent map from text keys to text values: the device's preferences store.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    // True when a value is stored under key.
    virtual bool HasKey(std::string_view key) = 0;
    // The text stored under key, or the empty text when there is none.
    virtual std::string GetString(std::string_view key) = 0;
    // Stores value under key, replacing what was there; durable when it returns.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // Removes key and its value; nothing happens when it is not stored.
    virtual void DeleteKey(std::string_view key) = 0;
    // Makes every change, in order, as one write: after a crash either all of them are stored or
    // none is. This one makes them one by one, for stores that cannot fail between two of them.
    virtual void Apply(const std::vector<PreferencesChange>& changes) {
        for (const PreferencesChange& change : changes) {
            if (change.value) {
                SetString(change.key, *change.value);
            } else {
                DeleteKey(change.key);
            }
        }
    }
};

// Raised when the store cannot be opened, read or written; the message names the file. damaged()
// tells a file that is there but is not a readable store (so it can be set aside) from one that
// cannot be reached (a folder that does not exist, no permission, a full disk).
class PreferencesStoreError : public std::runtime_error {
public:
    explicit PreferencesStoreError(const std::string& message, bool damaged = false)
        : std::runtime_error(message), m_damaged(damaged) {}
    bool damaged() const { return m_damaged; }

private:
    bool m_damaged;
};

}  // namespace engine

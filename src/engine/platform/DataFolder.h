#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Where the app keeps what it stores: $KENMORA_DATA_DIR, else $XDG_DATA_HOME/kenmora (when it is an
// absolute path, as the XDG base-directory rules ask), else ~/.local/share/kenmora.
class DataFolder {
public:
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    // The folder the environment names; throws std::runtime_error when none of the variables is set.
    static std::filesystem::path Resolve(const Environment& environment = ProcessEnvironment);
    // Creates folder and its parents when missing; throws std::runtime_error naming it when that fails.
    static void Ensure(const std::filesystem::path& folder);

    static std::optional<std::string> ProcessEnvironment(const char* name);

    // Takes folder for this process: an exclusive lock on the folder itself, which any reader of it
    // can open, and on its lock file where that can be opened (the lock an earlier version takes),
    // both held until the process ends (programs it starts do not inherit them).
    enum class LockResult {
        Taken,      // this process has it (or the folder cannot be made: nothing can be saved there)
        Held,       // another process holds it
        Unavailable // the folder is there but cannot be locked: playing would make a second writer
    };
    static LockResult Lock(const std::filesystem::path& folder, std::string* why = nullptr);
    static constexpr const char* kLockFileName = "kenmora.lock";

    // The folder in use this run (set when the store opens in it); empty until then.
    static void Use(const std::filesystem::path& folder);
    static const std::filesystem::path& Current();
};

}  // namespace engine

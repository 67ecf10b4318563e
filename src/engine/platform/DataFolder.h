#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Where the app keeps what it stores: $KENMORA_DATA_DIR, else $XDG_DATA_HOME/kenmora,
// else ~/.local/share/kenmora.
class DataFolder {
public:
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    // The folder the environment names; throws std::runtime_error when none of the variables is set.
    static std::filesystem::path Resolve(const Environment& environment = ProcessEnvironment);
    // Creates folder and its parents when missing; throws std::runtime_error naming it when that fails.
    static void Ensure(const std::filesystem::path& folder);

    static std::optional<std::string> ProcessEnvironment(const char* name);

    // Takes folder for this process: an exclusive lock on its lock file, held until the process
    // ends (programs it starts do not inherit it). False when another process holds it; true when
    // it is taken, or when no lock file can be made there (nothing can be saved there either).
    static bool Lock(const std::filesystem::path& folder);
    static constexpr const char* kLockFileName = "kenmora.lock";

    // The folder in use this run (set when the store opens in it); empty until then.
    static void Use(const std::filesystem::path& folder);
    static const std::filesystem::path& Current();
};

}  // namespace engine

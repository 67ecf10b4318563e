#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace engine {

std::optional<std::string> DataFolder::ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so Resolve moves on to the next one.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

std::filesystem::path DataFolder::Resolve(const Environment& environment) {
    if (auto dir = environment("KENMORA_DATA_DIR")) {
        return *dir;
    }
    // A relative XDG_DATA_HOME is invalid and ignored: it would give every starting folder a store.
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / "kenmora";
    }
    if (auto home = environment("HOME")) {
        return std::filesystem::path(*home) / ".local" / "share" / "kenmora";
    }
    throw std::runtime_error("no data folder: set KENMORA_DATA_DIR, XDG_DATA_HOME or HOME");
}

void DataFolder::Ensure(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        throw std::runtime_error("cannot create data folder " + folder.string() + ": " +
                                 (error ? error.message() : "not a directory"));
    }
}

DataFolder::LockResult DataFolder::Lock(const std::filesystem::path& folder, std::string* why) {
    std::error_code missing;
    std::filesystem::create_directories(folder, missing);
    if (!std::filesystem::is_directory(folder, missing)) {
        return LockResult::Taken;
    }
    const auto fail = [&](const std::string& what) {
        if (why != nullptr) {
            *why = what + ": " + std::generic_category().message(errno);
        }
        return LockResult::Unavailable;
    };
    // The folder's own lock: a lock file another user made (or a read-only one) cannot stop it.
    const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) {
        return fail("cannot open the folder");
    }
    if (flock(directory, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        const LockResult result = held ? LockResult::Held : fail("cannot lock the folder");
        close(directory);
        return result;
    }
    // The lock file as well, which a game of an earlier version holds; and it names the game.
    const std::filesystem::path file = folder / kLockFileName;
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        close(directory);
        return held ? LockResult::Held : fail("cannot lock " + file.string());
    }
    // The descriptors stay open, and the locks with them, for the rest of the process.
    return LockResult::Taken;
}

namespace {
std::filesystem::path& InUse() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

void DataFolder::Use(const std::filesystem::path& folder) { InUse() = folder; }

const std::filesystem::path& DataFolder::Current() { return InUse(); }

}  // namespace engine

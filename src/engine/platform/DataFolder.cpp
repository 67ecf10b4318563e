/*
 * Picks the data folder from environment variables, creates it, locks it against a second process
 * and remembers the one in use. Resolve only builds a path and creates nothing; Ensure and Lock
 * both create missing folders, but Ensure throws on failure where Lock carries on. Current()
 * returns what Use last stored.
 */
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
    if (auto xdg = environment("XDG_DATA_HOME")) {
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

bool DataFolder::Lock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / kLockFileName;
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may change it. EWOULDBLOCK means another open of the
        // file has the lock, even one made by this process, so a second Lock on the same folder
        // returns false.
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        return !held;
    }
    // The descriptor stays open, and the lock with it, for the rest of the process.
    return true;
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

#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace engine {

std::optional<std::string> DataFolder::ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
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

namespace {
std::filesystem::path& InUse() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

void DataFolder::Use(const std::filesystem::path& folder) { InUse() = folder; }

const std::filesystem::path& DataFolder::Current() { return InUse(); }

}  // namespace engine

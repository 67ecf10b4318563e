#pragma once

// A new data folder under the system's temporary folder for one benchmark's store, removed (with
// the store uninstalled first) when the benchmark is done.

#include <filesystem>
#include <random>
#include <string>

#include "engine/platform/Preferences.h"

class BenchFolder {
public:
    BenchFolder() {
        std::random_device device;
        m_path = std::filesystem::temp_directory_path() / ("kenmora-bench-" + std::to_string(device()));
        std::filesystem::create_directories(m_path);
    }
    ~BenchFolder() {
        engine::Preferences::Install(nullptr);
        std::filesystem::remove_all(m_path);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

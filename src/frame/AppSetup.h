#pragma once

#include <filesystem>
#include <string>

// The services every run of the game uses, installed at start-up.
class AppSetup {
public:
    // The assets folder: $KENMORA_ASSETS_DIR, else the one the build was made from.
    static std::filesystem::path AssetsFolder();
    // Opens the preferences store in dataDir (or the data folder the environment names) and installs it.
    static std::filesystem::path InstallPreferences(const std::string& dataDir);
    // Installs the asset files as the resource provider and registers each language's font.
    static void InstallResources(const std::filesystem::path& assets);
};

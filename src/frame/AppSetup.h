#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/PreferencesStore.h"

// The services every run of the game uses, installed at start-up.
class AppSetup {
public:
    // The assets folder: $KENMORA_ASSETS_DIR, else the one the build was made from.
    static std::filesystem::path AssetsFolder();
    // Opens the preferences store in dataDir (or the data folder the environment names) and installs
    // it, behind a buffer that keeps refused writes in memory and notices the player once.
    static std::filesystem::path InstallPreferences(const std::string& dataDir);
    // Opens the store file; a file that is there but is not a store is moved aside with a timestamp
    // (with its log files), reported in one line and with a notice, and a fresh store starts.
    static std::shared_ptr<engine::PreferencesStore> OpenStore(const std::filesystem::path& file);
    // Writes what the store still holds (at quit); false, with one line, when some could not be.
    static bool FlushPreferences();
    // Flushes the store and closes it (its writes made durable); true when nothing was left unsaved.
    static bool ClosePreferences();
    // Installs the asset files as the resource provider and registers each language's font.
    static void InstallResources(const std::filesystem::path& assets);
};

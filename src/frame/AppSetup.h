#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/PreferencesStore.h"
#include "engine/res/FileResources.h"

// The services every run of the game uses, installed at start-up.
class AppSetup {
public:
    // The assets folder: $KENMORA_ASSETS_DIR, else the installed one beside the program (bin/kenmora
    // finds share/kenmora), else the one the build was made from.
    static std::filesystem::path AssetsFolder();
    // The installed assets beside the running program, when they are there.
    static std::optional<std::filesystem::path> InstalledAssetsFolder();
    // The preferences store's file in a data folder.
    static std::filesystem::path StoreFileOf(const std::filesystem::path& folder);
    // The data folder: dataDir, or the one the environment names.
    static std::filesystem::path DataFolderOf(const std::string& dataDir);
    // Opens the preferences store in folder and installs it, behind a buffer that keeps refused
    // writes in memory and notices the player once. A folder that cannot be made is played from
    // memory, with the notice.
    static void InstallPreferences(const std::filesystem::path& folder);
    // The store for delivering reminders beside the game: installed only when the file is sound, and
    // without a buffer, so that a write that fails says so to the caller. A damaged or foreign store
    // is left as it is, for the game to mend at its start and tell the player of; false, with one
    // line, then.
    static bool InstallStoreForReminders(const std::filesystem::path& folder);
    // Opens the store file. A file SQLite cannot read (or a store of another shape) is moved aside
    // with a timestamp (with its log files), every record that can still be read from it is carried
    // into a fresh store, and one line and a notice say so. A file that cannot be opened for writing
    // is read as far as it can be and written again as soon as it opens, with the notice that
    // saving failed.
    static std::shared_ptr<engine::PreferencesStore> OpenStore(const std::filesystem::path& file);
    // Writes what the store still holds (at quit); false, with one line, when some could not be.
    static bool FlushPreferences();
    // Flushes the store and closes it (its writes made durable); true when nothing was left unsaved.
    static bool ClosePreferences();
    // Installs the asset files as the resource provider, their images read with decode, and
    // registers each language's font.
    static void InstallResources(const std::filesystem::path& assets, engine::ImageDecoder decode);
};

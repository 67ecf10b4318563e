#include "frame/AppSetup.h"

#include <cstdlib>
#include <memory>

#include <cstdio>
#include <ctime>

#include "const/CO.h"
#include "engine/core/Log.h"
#include "engine/platform/BufferedPreferencesStore.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LocalTime.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "engine/render/Fonts.h"
#include "engine/res/FileResources.h"
#include "engine/sdl/SdlImages.h"
#include "shell/NoticeBanner.h"

#ifndef KENMORA_ASSETS_DIR
#error "KENMORA_ASSETS_DIR must be set by the build"
#endif

std::filesystem::path AppSetup::AssetsFolder() {
    if (const char* assets = std::getenv("KENMORA_ASSETS_DIR"); assets != nullptr && *assets != '\0') {
        return assets;
    }
    return KENMORA_ASSETS_DIR;
}

namespace {

std::shared_ptr<engine::BufferedPreferencesStore>& InstalledStore() {
    static std::shared_ptr<engine::BufferedPreferencesStore> store;
    return store;
}

// The local time as "YYYYMMDD-HHMMSS", for the name of a file set aside.
std::string FileStamp() {
    const std::tm local = engine::LocalTime::ToLocal(engine::Clock::Current().Now());
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return stamp;
}

}  // namespace

std::shared_ptr<engine::PreferencesStore> AppSetup::OpenStore(const std::filesystem::path& file) {
    try {
        return std::make_shared<engine::SqlitePreferencesStore>(file);
    } catch (const engine::PreferencesStoreError& error) {
        if (!error.damaged()) {
            throw;
        }
        const std::filesystem::path aside = engine::SqlitePreferencesStore::SetAside(file, FileStamp());
        engine::Log::Error(std::string(error.what()) + "; moved it aside as " + aside.filename().string() +
                           " and started a fresh store");
        NoticeBanner::Post(std::string(CO::MSG_STORE_RESET));
        return std::make_shared<engine::SqlitePreferencesStore>(file);
    }
}

std::filesystem::path AppSetup::InstallPreferences(const std::string& dataDir) {
    const std::filesystem::path folder = dataDir.empty() ? engine::DataFolder::Resolve() : std::filesystem::path(dataDir);
    engine::DataFolder::Ensure(folder);
    engine::DataFolder::Use(folder);
    auto store = std::make_shared<engine::BufferedPreferencesStore>(OpenStore(folder / "prefs.sqlite3"));
    store->SetFailureListener([](const std::string&) { NoticeBanner::Post(std::string(CO::MSG_SAVE_FAILED)); });
    InstalledStore() = store;
    engine::Preferences::Install(store);
    return folder;
}

bool AppSetup::FlushPreferences() {
    const auto& store = InstalledStore();
    if (!store || store->Flush()) {
        return true;
    }
    engine::Log::Error("preferences: some records could not be saved before quitting");
    return false;
}

bool AppSetup::ClosePreferences() {
    const bool saved = FlushPreferences();
    engine::Preferences::Install(nullptr);
    InstalledStore().reset();
    return saved;
}

void AppSetup::InstallResources(const std::filesystem::path& assets) {
    auto resources = std::make_shared<engine::FileResources>(assets, engine::DecodeImageFile);
    engine::Resources::Install(resources);
    for (const char* language : {"ja", "en", "zh", "ko"}) {
        engine::Fonts::SetLanguageFont(language, resources->FilePath(std::string("fonts/") + language + ".otf"));
    }
}

#include "frame/AppSetup.h"

#include <cstdlib>
#include <memory>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "engine/render/Fonts.h"
#include "engine/res/FileResources.h"
#include "engine/sdl/SdlImages.h"

#ifndef KENMORA_ASSETS_DIR
#error "KENMORA_ASSETS_DIR must be set by the build"
#endif

std::filesystem::path AppSetup::AssetsFolder() {
    if (const char* assets = std::getenv("KENMORA_ASSETS_DIR"); assets != nullptr && *assets != '\0') {
        return assets;
    }
    return KENMORA_ASSETS_DIR;
}

std::filesystem::path AppSetup::InstallPreferences(const std::string& dataDir) {
    const std::filesystem::path folder = dataDir.empty() ? engine::DataFolder::Resolve() : std::filesystem::path(dataDir);
    engine::DataFolder::Ensure(folder);
    engine::Preferences::Install(std::make_shared<engine::SqlitePreferencesStore>(folder / "prefs.sqlite3"));
    return folder;
}

void AppSetup::InstallResources(const std::filesystem::path& assets) {
    auto resources = std::make_shared<engine::FileResources>(assets, engine::DecodeImageFile);
    engine::Resources::Install(resources);
    for (const char* language : {"ja", "en", "zh", "ko"}) {
        engine::Fonts::SetLanguageFont(language, resources->FilePath(std::string("fonts/") + language + ".otf"));
    }
}

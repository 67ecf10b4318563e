#pragma once

#include <memory>

#include "engine/platform/PreferencesStore.h"

namespace engine {

// The app-wide preferences store: installed once at start-up (or per test), used by the record loaders.
class Preferences {
public:
    // Makes store the one the app uses; null uninstalls it.
    static void Install(std::shared_ptr<PreferencesStore> store);
    // The installed store; throws std::logic_error when none is installed.
    static PreferencesStore& Store();
    static bool IsInstalled();
};

}  // namespace engine

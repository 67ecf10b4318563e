/*
 * Keeps one process-wide store in a slot that starts empty, so Install must come before Store,
 * which throws rather than dereference null.
 */
#include "engine/platform/Preferences.h"

#include <stdexcept>

namespace engine {

namespace {
std::shared_ptr<PreferencesStore>& Installed() {
    static std::shared_ptr<PreferencesStore> store;
    return store;
}
}  // namespace

void Preferences::Install(std::shared_ptr<PreferencesStore> store) { Installed() = std::move(store); }

PreferencesStore& Preferences::Store() {
    if (!Installed()) {
        throw std::logic_error("no preferences store is installed");
    }
    return *Installed();
}

bool Preferences::IsInstalled() { return Installed() != nullptr; }

}  // namespace engine

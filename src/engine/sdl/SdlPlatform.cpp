#include "engine/sdl/SdlPlatform.h"

#include <algorithm>
#include <string>

namespace engine {

std::string SdlPlatform::SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string tag = "en";
    if (locales != nullptr && locales[0].language != nullptr) {
        tag = locales[0].language;
        if (locales[0].country != nullptr) {
            tag += "-";
            tag += locales[0].country;
        }
    }
    SDL_free(locales);
    return tag;
}

bool SdlPlatform::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

void SdlPlatform::PlayHaptic(HapticPattern pattern) {
    const bool success = pattern == HapticPattern::Success;
    for (SDL_GameController* controller : m_controllers) {
        SDL_GameControllerRumble(controller, success ? 0x6000 : 0x3000, success ? 0xC000 : 0x7000,
                                 success ? 140 : 35);
    }
}

void SdlPlatform::SetOrientations(const ScreenOrientations& orientations) {
    // SDL reads the hint on devices that rotate; a desktop window keeps its shape.
    std::string allowed;
    auto add = [&](bool on, const char* name) {
        if (on) {
            allowed += allowed.empty() ? name : std::string(" ") + name;
        }
    };
    add(orientations.landscapeLeft, "LandscapeLeft");
    add(orientations.landscapeRight, "LandscapeRight");
    add(orientations.portrait, "Portrait");
    add(orientations.portraitUpsideDown, "PortraitUpsideDown");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, allowed.c_str());
}

void SdlPlatform::RemoveController(SDL_GameController* controller) {
    std::erase(m_controllers, controller);
}

}  // namespace engine

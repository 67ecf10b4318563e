#include "engine/sdl/SdlPlatform.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/platform/FileWrites.h"

namespace engine {

namespace {

// Whether the desktop has a program for the address's scheme. The web and mail are taken as
// handled; for another scheme (the store's "market:"), the desktop's own answer is asked for. The
// scheme goes into the query only when it is made of the characters a scheme may have.
bool HasHandler(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) {
        return false;
    }
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "file") {
        return true;
    }
    const bool plain = std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
    if (!plain) {
        return false;
    }
#if defined(__linux__)
    const std::string query = "xdg-mime query default x-scheme-handler/" + scheme + " 2>/dev/null";
    FILE* pipe = popen(query.c_str(), "r");
    if (pipe == nullptr) {
        return false;
    }
    char answer[256] = {};
    const bool named = std::fgets(answer, sizeof answer, pipe) != nullptr && answer[0] != '\n';
    pclose(pipe);
    return named;
#elif defined(__EMSCRIPTEN__)
    return false;  // a page opens web and mail addresses; an app's scheme opens nothing there
#else
    return true;
#endif
}

}  // namespace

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

bool SdlPlatform::OpenUrl(const std::string& url) { return HasHandler(url) && SDL_OpenURL(url.c_str()) == 0; }

void SdlPlatform::Share(const std::string& text, const std::string& url, const std::string& imagePath) {
#ifdef __EMSCRIPTEN__
    // In a page: the page's own share (tools/web/pre.js).
    EM_ASM({ Module.kenmoraShare(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2)); }, text.c_str(), url.c_str(),
           imagePath.c_str());
#else
    SDL_SetClipboardText((text + "\n" + url).c_str());
    const std::filesystem::path folder = std::filesystem::path(imagePath).parent_path();
    if (!folder.empty()) {
        SDL_OpenURL(FileWrites::FileAddress(folder).c_str());
    }
#endif
}

void SdlPlatform::PlayHaptic(HapticPattern pattern) {
    const bool success = pattern == HapticPattern::Success;
#ifdef __EMSCRIPTEN__
    // A phone's browser vibrates the phone itself.
    EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, success ? 140 : 35);
#endif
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

void SdlPlatform::ScreenShown(const std::string& screen, bool home) {
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.kenmoraScreen) Module.kenmoraScreen(UTF8ToString($0), $1 != 0); }, screen.c_str(), home ? 1 : 0);
#else
    (void)screen;
    (void)home;
#endif
}

void SdlPlatform::KeepScreenOn(bool on) {
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.kenmoraKeepScreenOn) Module.kenmoraKeepScreenOn($0 != 0); }, on ? 1 : 0);
#else
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
#endif
}

void SdlPlatform::Announce(const std::string& text) {
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.kenmoraAnnounce) Module.kenmoraAnnounce(UTF8ToString($0)); }, text.c_str());
#else
    if (m_announcing) {
        std::fprintf(stderr, "announce: %s\n", text.c_str());
    }
#endif
}

bool SdlPlatform::CanQuit() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return static_cast<bool>(m_quit);
#endif
}

void SdlPlatform::Quit() {
    if (CanQuit()) {
        m_quit();
    }
}

void SdlPlatform::RemoveController(SDL_GameController* controller) {
    std::erase(m_controllers, controller);
}

}  // namespace engine

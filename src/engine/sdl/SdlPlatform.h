#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

// Platform services of a desktop through SDL: locale, URL opening and controller rumble.
class SdlPlatform final : public PlatformServices {
public:
    std::string SystemLanguage() override;
    bool OpenUrl(const std::string& url) override;
    void Share(const std::string& text, const std::string& url, const std::string& imagePath) override;
    void PlayHaptic(HapticPattern pattern) override;
    std::string PlatformName() override { return SDL_GetPlatform(); }
    void SetOrientations(const ScreenOrientations& orientations) override;
    void ScreenShown(const std::string& screen, bool home) override;
    void KeepScreenOn(bool on) override;
    void Announce(const std::string& text) override;
    bool CanQuit() override;
    void Quit() override;
    // What ends the app (the window's loop stops after this frame).
    void SetQuitHandler(std::function<void()> quit) { m_quit = std::move(quit); }
    // Whether announcements are written to the log (a desktop has no screen reader to take them).
    void SetAnnouncing(bool announcing) { m_announcing = announcing; }

    void AddController(SDL_GameController* controller) { m_controllers.push_back(controller); }
    void RemoveController(SDL_GameController* controller);

private:
    std::vector<SDL_GameController*> m_controllers;
    bool m_announcing = false;
    std::function<void()> m_quit;
};

}  // namespace engine

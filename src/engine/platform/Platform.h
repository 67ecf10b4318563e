#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The haptic patterns the game plays.
enum class HapticPattern { MediumImpact, Success };

// The screen orientations the display may follow, and whether it turns by itself.
struct ScreenOrientations {
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
    bool autoRotation = true;
    friend bool operator==(const ScreenOrientations&, const ScreenOrientations&) = default;
};

// Services of the device the game runs on. The desktop build implements them with SDL; tests use
// RecordingPlatform.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    // The device's preferred language as a language tag: "ja", "en-US", "zh-Hant-TW", ...
    virtual std::string SystemLanguage() = 0;
    // Opens a web or mail address in the user's program for it; false when that failed or when no
    // program takes that kind of address.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Plays a haptic pattern (controller rumble on the desktop, when a controller is connected).
    virtual void PlayHaptic(HapticPattern pattern) = 0;
    // The platform's name, such as "Linux" or "Android".
    virtual std::string PlatformName() = 0;
    // Which orientations the display may turn to when the device turns; on a desktop it only records them.
    virtual void SetOrientations(const ScreenOrientations& orientations) = 0;
    // Hands a text, a web address and an image file to the share sheet. The desktop has none: it puts
    // the text and the address on the clipboard and opens the image's folder.
    virtual void Share(const std::string& text, const std::string& url, const std::string& imagePath) = 0;
    // The screen now shown; home: the first one, which the game is left from. A page keeps the
    // browser's Back for the game (one screen back, and on the home screen a question before the
    // page is left); a desktop's window has no Back of its own.
    virtual void ScreenShown(const std::string& screen, bool home) = 0;
    // Keeps the display from dimming and locking while on: a puzzle being thought over.
    virtual void KeepScreenOn(bool on) = 0;
    // Tells a screen reader what is now shown or focused: a page says it through a live region; a
    // desktop, which SDL gives no screen reader, writes it to the log when asked to (--announce).
    virtual void Announce(const std::string& text) = 0;
    // Whether the app may end itself: a desktop's window may, a page may not (the browser closes it).
    virtual bool CanQuit() = 0;
    // Ends the app after this frame as closing its window does, every record saved; nothing where it
    // cannot end itself.
    virtual void Quit() = 0;
};

// Records what it was asked to do, and answers with set values.
class RecordingPlatform final : public PlatformServices {
public:
    std::string language = "en";
    std::vector<std::string> openedUrls;
    // Schemes ("market") no program takes: their addresses are refused, and not recorded.
    std::vector<std::string> unhandledSchemes;
    std::vector<HapticPattern> haptics;

    std::string SystemLanguage() override { return language; }
    bool OpenUrl(const std::string& url) override {
        for (const std::string& scheme : unhandledSchemes) {
            if (url.rfind(scheme + ":", 0) == 0) {
                return false;
            }
        }
        openedUrls.push_back(url);
        return true;
    }
    void PlayHaptic(HapticPattern pattern) override { haptics.push_back(pattern); }
    std::string PlatformName() override { return "Test"; }
    void SetOrientations(const ScreenOrientations& set) override { orientations = set; }
    ScreenOrientations orientations;
    struct Shared {
        std::string text, url, imagePath;
    };
    std::vector<Shared> shares;
    void Share(const std::string& text, const std::string& url, const std::string& imagePath) override {
        shares.push_back({text, url, imagePath});
    }
    std::vector<std::pair<std::string, bool>> screens;  // each shown screen, and whether it is home
    void ScreenShown(const std::string& screen, bool home) override { screens.emplace_back(screen, home); }
    bool screenKeptOn = false;
    void KeepScreenOn(bool on) override { screenKeptOn = on; }
    std::vector<std::string> announced;
    void Announce(const std::string& text) override { announced.push_back(text); }
    bool quittable = true;
    int quits = 0;
    bool CanQuit() override { return quittable; }
    void Quit() override { quits += quittable ? 1 : 0; }
};

// The installed platform services.
class Platform {
public:
    static void Install(std::shared_ptr<PlatformServices> services);
    // The installed services; a RecordingPlatform until others are installed.
    static PlatformServices& Get();
};

// The haptics library: a global switch in front of the platform's patterns.
class Haptics {
public:
    static void SetEnabled(bool enabled);
    static bool enabled();
    // Plays pattern when haptics are switched on.
    static void Play(HapticPattern pattern);
};

// Screen capture: a PNG of the screen written at the end of the current frame.
class ScreenCapture {
public:
    // Set by the renderer: writes what was last drawn to a file.
    static void SetWriter(std::function<void(const std::string& path)> writer);
    // Set by a renderer that writes later (a window reads the next frame it draws): it tells done
    // whether the file was written once it has been.
    using DeferredWriter = std::function<void(const std::string& path, std::function<void(bool written)> done)>;
    static void SetDeferredWriter(DeferredWriter writer);
    // Writes a screenshot to path at the end of this frame, then tells done whether it was written
    // (a failure is one line); false when no screen can be captured.
    static bool CaptureScreenshot(const std::string& path, std::function<void(bool written)> done = {});
};

}  // namespace engine

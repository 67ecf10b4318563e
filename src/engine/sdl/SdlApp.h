#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/WindowPlacement.h"

namespace engine {

class Engine;

// How the program runs: in a window until it is closed, or headless for a number of frames.
struct AppOptions {
    bool headless = false;
    // Headless: how many frames to run, at a fixed 1/60 s each.
    long frames = 0;
    // Headless: where to write a PNG of the last frame (none when empty).
    std::string screenshot;
    // A scripted input file to replay (none when empty).
    std::string inputScript;
    // The size of the software-rendered screen headless; a window's default size, grown by the
    // desktop's scale factor.
    int width = 1920;
    int height = 1080;
    // A window opens where it last stood, inside the screens there are now; unknown: centred at
    // the default size.
    WindowPlacement placement;
    // The window's icon (a PNG); none when empty.
    std::string iconFile;
    // The output's sample rate: best the rate the sounds are made at, so that none is resampled
    // when it loads.
    int audioRate = 44100;
    std::string title = "Kenmora";
    // Writes what a screen reader would be told to the log.
    bool announce = false;
};

// Shows text in a small window of its own until the player closes it; false when no window can be
// shown (no display).
bool ShowMessageWindow(const std::string& title, const std::string& text);

// The desktop platform around the engine: SDL video, input, audio and fonts, and the frame loop.
class SdlApp {
public:
    // Starts SDL and creates the screen; throws std::runtime_error naming what failed.
    explicit SdlApp(AppOptions options);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    Engine& engine();
    // Runs until the window closes or the frames are done; throws on a failure.
    void Run();
    // Steps one frame (for tests that drive the app themselves).
    void StepFrame();
    long frame() const;
    // Where the window stands now (its last frame when not full screen); headless, the placement it
    // was given.
    WindowPlacement placement() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine

#include "engine/sdl/SdlApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <iomanip>
#include <vector>
#include <string>
#include <string_view>
#include <unistd.h>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RunningGame.h"
#include "engine/render/PartialRedrawDevice.h"
#include "engine/ui/SceneRenderer.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/X11Wait.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderDevice.h"
#include "engine/platform/StorageSync.h"
#include "engine/ui/EventSystem.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <functional>
#include <optional>
#include <nlohmann/json.hpp>
#endif

#ifdef __EMSCRIPTEN__
// The page's storage could not keep the files (tools/web/pre.js calls it once a failing streak).
extern "C" EMSCRIPTEN_KEEPALIVE void kenmora_storage_failed() { engine::StorageSync::Failed(); }
// The page is seen (shown, in landscape) or not (hidden, left, turned upright): tools/web/pre.js
// calls it at once from the page's own event, since a hidden page gets no more frames.
extern "C" EMSCRIPTEN_KEEPALIVE void kenmora_page_seen(int seen);
// The browser's Back, which the page keeps for the game: the screen's back key (tools/web/index.html).
extern "C" EMSCRIPTEN_KEEPALIVE void kenmora_back();

namespace {

std::function<void(bool)>& PageSeenHandler() {
    static std::function<void(bool)> handler;
    return handler;
}

std::function<void()>& BackHandler() {
    static std::function<void()> handler;
    return handler;
}

// Each committed change goes to the page's journal at once, as [key, value or null] pairs.
void JournalInPage(const std::vector<engine::PreferencesChange>& changes) {
    nlohmann::json pairs = nlohmann::json::array();
    for (const engine::PreferencesChange& change : changes) {
        pairs.push_back({change.key, change.value ? nlohmann::json(*change.value) : nlohmann::json(nullptr)});
    }
    const std::string text = pairs.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    EM_ASM({ if (Module.kenmoraJournal) Module.kenmoraJournal(UTF8ToString($0)); }, text.c_str());
}

// The changes the page's journal holds from earlier visits, oldest first; nothing when it holds
// none or cannot be read.
std::vector<engine::PreferencesChange> PendingInPage() {
    char* text = reinterpret_cast<char*>(EM_ASM_INT({
        var pending = Module.kenmoraPending ? Module.kenmoraPending() : '[]';
        var size = lengthBytesUTF8(pending) + 1;
        var at = _malloc(size);
        stringToUTF8(pending, at, size);
        return at;
    }));
    std::vector<engine::PreferencesChange> changes;
    const nlohmann::json pairs = nlohmann::json::parse(text, nullptr, false);
    std::free(text);
    if (!pairs.is_array()) {
        engine::Log::Error("storage: the page's journal cannot be read; it is left out");
        return changes;
    }
    for (const nlohmann::json& pair : pairs) {
        if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && (pair[1].is_string() || pair[1].is_null())) {
            changes.push_back({pair[0].get<std::string>(),
                               pair[1].is_null() ? std::nullopt : std::optional<std::string>(pair[1].get<std::string>())});
        }
    }
    return changes;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void kenmora_page_seen(int seen) {
    if (PageSeenHandler()) {
        PageSeenHandler()(seen != 0);
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE void kenmora_back() {
    if (BackHandler()) {
        BackHandler()();
    }
}
#endif

namespace engine {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr double kMostIdleSeconds = 1.0;
// How often a sleeping loop looks for events: input waits at most this long.
constexpr double kWaitSliceMilliseconds = 8;

std::string ControllerButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "Pad A";
        case SDL_CONTROLLER_BUTTON_B: return "Pad B";
        case SDL_CONTROLLER_BUTTON_X: return "Pad X";
        case SDL_CONTROLLER_BUTTON_Y: return "Pad Y";
        case SDL_CONTROLLER_BUTTON_BACK: return "Pad Back";
        case SDL_CONTROLLER_BUTTON_START: return "Pad Start";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Pad Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Pad Down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Pad Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Pad Right";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "Pad L";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "Pad R";
        default: return "Pad " + std::to_string(button);
    }
}

// Whether the machine has a graphics device a GL driver could draw with. Without one, GL would
// be Mesa's software rasteriser: SDL's own software renderer draws the same 2D frames and leaves
// out the GL stack (some 60 MB resident). SDL_RENDER_DRIVER still picks a renderer by name.
bool HasGraphicsDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidiactl", error);
}

// Whether an environment variable is set to anything but nothing or 0.
bool EnvironmentSays(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

bool WantsSoftwareRenderer() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (hint != nullptr && *hint != '\0') return std::string(hint) == "software";
#ifdef __EMSCRIPTEN__
    return false;  // a page draws through WebGL, which the browser runs on what it has
#else
    return !HasGraphicsDevice();
#endif
}

// The window flag the renderer needs (OpenGL for the first accelerated driver on most desktops),
// or none: the window is made for OpenGL at once, so the renderer need not replace it with a
// second window.
Uint32 WindowFlagsForRenderer(bool software) {
    if (software) return 0;
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (hint != nullptr && *hint != '\0') {
        return std::string(hint).rfind("opengl", 0) == 0 ? SDL_WINDOW_OPENGL : 0;
    }
    SDL_RendererInfo info{};
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0) {
            const std::string name = info.name;
            return name.rfind("opengl", 0) == 0 ? SDL_WINDOW_OPENGL : 0;
        }
    }
    return 0;
}

// How much larger than a plain screen's the desktop draws its text: $GDK_SCALE, else
// $QT_SCALE_FACTOR, else the X resources' Xft.dpi over 96; 1 when none says, at most 4.
float DesktopScale() {
    float scale = 0;
    for (const char* name : {"GDK_SCALE", "QT_SCALE_FACTOR"}) {
        if (const char* value = std::getenv(name); value != nullptr && scale <= 0) {
            scale = static_cast<float>(std::atof(value));
        }
    }
    if (scale <= 0) {
        scale = X11ResourceScale();
    }
    return scale >= 1 ? std::min(scale, 4.0f) : 1.0f;
}

// The usable area of the screen that shows the most of frame (enough of it to be taken hold of);
// false when no screen there is now shows it.
bool ScreenShowing(const SDL_Rect& frame, SDL_Rect& area) {
    int mostSeen = 0;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{}, seen{};
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && SDL_IntersectRect(&frame, &bounds, &seen) == SDL_TRUE &&
            seen.w >= 64 && seen.h >= 32 && seen.w * seen.h > mostSeen) {
            mostSeen = seen.w * seen.h;
            area = bounds;
        }
    }
    return mostSeen > 0;
}

// The frame a window opens in: the stored one moved and shrunk into the usable area of the screen
// that shows most of it, else the default size grown by the desktop's scale, centred on the first
// screen.
SDL_Rect OpeningFrame(const WindowPlacement& stored, int defaultWidth, int defaultHeight) {
    SDL_Rect frame{stored.x, stored.y, stored.width, stored.height};
    SDL_Rect area{};
    if (stored.known() && ScreenShowing(frame, area)) {
        frame.w = std::min(frame.w, area.w);
        frame.h = std::min(frame.h, area.h);
        frame.x = std::clamp(frame.x, area.x, area.x + area.w - frame.w);
        frame.y = std::clamp(frame.y, area.y, area.y + area.h - frame.h);
        return frame;
    }
    const float scale = DesktopScale();
    frame = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(std::lround(static_cast<float>(defaultWidth) * scale)),
             static_cast<int>(std::lround(static_cast<float>(defaultHeight) * scale))};
    if (SDL_GetDisplayUsableBounds(0, &area) == 0 && area.w > 0 && area.h > 0) {
        frame.w = std::min(frame.w, area.w);
        frame.h = std::min(frame.h, area.h);
        frame.x = area.x + (area.w - frame.w) / 2;
        frame.y = area.y + (area.h - frame.h) / 2;
    }
    return frame;
}

// A pipe another thread (or a signal handler) writes a byte to, to wake a loop asleep in poll.
class WakePipe {
public:
    WakePipe() {
        if (pipe(m_fds) == 0) {
            fcntl(m_fds[0], F_SETFL, O_NONBLOCK);
            fcntl(m_fds[1], F_SETFL, O_NONBLOCK);
        } else {
            m_fds[0] = m_fds[1] = -1;
        }
    }
    ~WakePipe() {
        for (const int fd : m_fds) {
            if (fd >= 0) close(fd);
        }
    }
    WakePipe(const WakePipe&) = delete;
    WakePipe& operator=(const WakePipe&) = delete;
    int readable() const { return m_fds[0]; }
    int writable() const { return m_fds[1]; }
    // Safe from any thread and from a signal handler.
    void Wake() const {
        const char byte = 'w';
        [[maybe_unused]] const auto written = write(m_fds[1], &byte, 1);
    }
    void Drain() const {
        char bytes[64];
        while (read(m_fds[0], bytes, sizeof bytes) > 0) {
        }
    }

private:
    int m_fds[2];
};

// Turns Ctrl-C and a termination request into a quit. The handler only notes the request and
// writes a byte to the wake pipe (all a signal handler may safely do), which wakes a main thread
// asleep waiting for events; the loop reads the note as it pumps events.
volatile std::sig_atomic_t g_quitAsked = 0;
int g_quitWakeFd = -1;

class QuitSignals {
public:
    explicit QuitSignals(int wakeFd) {
        g_quitWakeFd = wakeFd;
        g_quitAsked = 0;
        struct sigaction action {};
        action.sa_handler = [](int) {
            g_quitAsked = 1;
            const char byte = 'q';
            [[maybe_unused]] const auto written = write(g_quitWakeFd, &byte, 1);
        };
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, &m_oldInt);
        sigaction(SIGTERM, &action, &m_oldTerm);
    }
    ~QuitSignals() {
        sigaction(SIGINT, &m_oldInt, nullptr);
        sigaction(SIGTERM, &m_oldTerm, nullptr);
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static bool Asked() { return g_quitAsked != 0; }

private:
    struct sigaction m_oldInt {};
    struct sigaction m_oldTerm {};
};

}  // namespace

struct SdlApp::Impl {
    AppOptions options;
    WakePipe wake;  // before the signal handlers, which write to it
    std::unique_ptr<QuitSignals> signals;
    std::shared_ptr<std::atomic<bool>> woken = std::make_shared<std::atomic<bool>>(false);
    void* display = nullptr;  // the X connection a sleeping loop waits on, when the window is on X
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SdlRenderDevice> device;
    std::unique_ptr<PartialRedrawDevice> partial;  // over device when it keeps its frames
    // With $KENMORA_CHECK_REDRAW set, a headless run draws every frame whole on an image as well
    // and compares it with the frame drawn in part; it reports the frames that differ at the end.
    struct RedrawCheck {
        SDL_Texture* image = nullptr;
        std::unique_ptr<SdlRenderDevice> device;
        long frames = 0;
        std::vector<long> differing;
    };
    std::unique_ptr<RedrawCheck> redrawCheck;
    std::unique_ptr<SceneRenderer> sceneRenderer;
    std::unique_ptr<SdlAudioDevice> audio;
    std::shared_ptr<SdlPlatform> platform;
    EventSystem events;
    InputScript script;
    bool hasScript = false;
    long frame = 0;
    bool quit = false;
    bool vsync = false;
    std::map<SDL_FingerID, int> fingers;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    // For measuring: with $KENMORA_FRAME_TIMES set, a window's loop notes each drawn frame (the
    // frame number, its step in ms, the time since the last drawn frame in ms, the moment it was
    // shown on the system's monotonic clock in ms, and the scene on) and writes the notes there at
    // the end.
    struct FrameNote {
        long frame;
        double stepMs;
        double sinceLastMs;
        double shownAtMs;
        std::string scene;
    };
    std::string frameTimesFile;
    std::vector<FrameNote> frameTimes;
    bool audioFailed = false;
    // The window's last frame when neither full screen nor maximised, kept for the next run.
    SDL_Rect windowedFrame{0, 0, 0, 0};
    // Keys taken as a chord when pressed (F11, Alt+Return, Ctrl+Q) and the name their release goes
    // by: empty when the window took the press itself.
    std::map<SDL_Keycode, std::string> chords;

    // Opens the audio output once; without one the game plays on silently.
    void OpenAudio() {
        if (audio == nullptr || audio->opened() || audioFailed) {
            return;
        }
        try {
            audio->Open();
        } catch (const std::exception& error) {
            audioFailed = true;
            Log::Error(std::string(error.what()) + "; playing without sound");
            // Without an output the audio system has nothing to do; left running, its device watch
            // wakes the process for ever.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    // What a window starts once its first frame shows: the game controllers (whose arrival then
    // comes as events), then the sound output on a thread of its own.
    bool controllersStarted = false;
    static constexpr long kLateSystemsFrame = 30;
    void StartControllers() {
        if (controllersStarted) {
            return;
        }
        controllersStarted = true;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            Log::Error(std::string("cannot start game controllers: ") + SDL_GetError());
        }
    }
    void StartLateSystems() {
        StartControllers();
        OpenAudioInBackground();
    }

    // A window's output opens beside the loop, once its first frame shows: the frames and the
    // input go on while a sound server starts or a missing card is given up on. The output's
    // opening starts SDL's sound system on that thread, after every other system has started.
    void OpenAudioInBackground() {
        if (audio == nullptr || audio->opened() || audio->opening() || audioFailed) {
            return;
        }
        std::shared_ptr<Engine::Mailbox> mailbox = engine->mailbox();
        audio->OpenInBackground([mailbox](std::function<void()> work) { mailbox->Post(std::move(work)); },
                                [this](const std::string& why) {
                                    audioFailed = true;
                                    Log::Error(why + "; playing without sound");
                                });
    }

    void WriteFrameTimes() const {
        if (frameTimesFile.empty()) {
            return;
        }
        std::ofstream out(frameTimesFile);
        for (const FrameNote& note : frameTimes) {
            out << note.frame << ' ' << note.stepMs << ' ' << note.sinceLastMs << ' ' << std::fixed
                << std::setprecision(3) << note.shownAtMs << std::defaultfloat << ' ' << note.scene << '\n';
        }
    }

    void CheckRedraw() {
        if (!redrawCheck || !sceneRenderer->drewLastFrame()) {
            return;
        }
        ++redrawCheck->frames;
        if (sceneRenderer->repeatsDifferedLastFrame() || device->ReadPixels() != redrawCheck->device->ReadPixels()) {
            redrawCheck->differing.push_back(frame);
        }
    }

    void ReportRedrawCheck() const {
        if (!redrawCheck) {
            return;
        }
        std::cerr << "redraw check: " << redrawCheck->frames << " frames compared, " << redrawCheck->differing.size()
                  << " differ";
        for (std::size_t i = 0; i < redrawCheck->differing.size() && i < 10; ++i) {
            std::cerr << (i == 0 ? " (frames " : ", ") << redrawCheck->differing[i];
        }
        std::cerr << (redrawCheck->differing.empty() ? "" : ")") << '\n';
    }

    ~Impl() {
        if (redrawCheck) {
            redrawCheck->device.reset();
            SDL_DestroyTexture(redrawCheck->image);
        }
        ScreenCapture::SetWriter({});
        if (engine) {
            engine->SetRenderer(nullptr);
            engine->audio().SetDevice(nullptr);
        }
        engine.reset();
        sceneRenderer.reset();
        partial.reset();
        device.reset();
        audio.reset();
        for (auto& [id, controller] : controllers) {
            SDL_GameControllerClose(controller);
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }

    // Window coordinates to renderer pixels (they differ on high-density screens).
    Vec2 Pixels(float x, float y) const {
        if (window == nullptr) {
            return {x, y};
        }
        int ww = 1, wh = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        return {x * static_cast<float>(pw) / static_cast<float>(ww), y * static_cast<float>(ph) / static_cast<float>(wh)};
    }

    int FingerId(SDL_FingerID id, bool assign) {
        if (const auto found = fingers.find(id); found != fingers.end()) {
            return found->second;
        }
        if (!assign) {
            return -2;
        }
        int next = 0;
        while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& f) { return f.second == next; })) {
            ++next;
        }
        fingers[id] = next;
        return next;
    }

    void Pointer(PointerEvent::Kind kind, int id, Vec2 position, bool secondary = false, bool control = false) {
        PointerEvent event;
        event.kind = kind;
        event.pointerId = id;
        event.position = position;
        event.secondary = secondary;
        event.control = control;
        engine->input().Queue(event);
    }

    // The window lost the focus or got it back: the app pauses, or goes on unless a page keeps it
    // paused.
    void SetFocusPaused(bool paused) {
#ifdef __EMSCRIPTEN__
        focusLost = paused;
        engine->SetApplicationPaused(paused || pageUnseen);
#else
        engine->SetApplicationPaused(paused);
#endif
    }

    bool Fullscreen() const { return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

    // F11 and Alt+Return: the window fills its screen, or goes back to its frame.
    void ToggleFullscreen() {
        if (window == nullptr) {
            return;
        }
        if (SDL_SetWindowFullscreen(window, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            Log::Error(std::string("cannot change to full screen: ") + SDL_GetError());
        }
        sceneRenderer->Invalidate();
    }

    void NoteWindowedFrame() {
        if (window == nullptr || Fullscreen() || (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0) {
            return;
        }
        SDL_GetWindowPosition(window, &windowedFrame.x, &windowedFrame.y);
        SDL_GetWindowSize(window, &windowedFrame.w, &windowedFrame.h);
        // A window is placed by its frame's corner and reports its inside's: without the borders,
        // each run would open a title bar lower.
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
            windowedFrame.x -= left;
            windowedFrame.y -= top;
        }
    }

    // A key of the window's own (full screen) is taken here; Ctrl+Q reaches the game as one key,
    // "Ctrl+Q"; every other key goes on by its name.
    void Key(const SDL_KeyboardEvent& key, bool down) {
        InputSystem& input = engine->input();
        const SDL_Keycode code = key.keysym.sym;
        if (!down) {
            if (const auto chord = chords.find(code); chord != chords.end()) {
                if (!chord->second.empty()) {
                    input.Queue(KeyEvent{chord->second, false});
                }
                chords.erase(chord);
                return;
            }
            input.Queue(KeyEvent{SDL_GetKeyName(code), false});
            return;
        }
#ifndef __EMSCRIPTEN__
        // A page's full screen is its browser's (and its manifest's).
        const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
        if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
            chords[code] = "";
            ToggleFullscreen();
            return;
        }
#endif
        if (code == SDLK_q && (key.keysym.mod & KMOD_CTRL) != 0) {
            chords[code] = "Ctrl+Q";
            input.Queue(KeyEvent{"Ctrl+Q", true});
            return;
        }
        input.Queue(KeyEvent{SDL_GetKeyName(code), true});
    }

    // A second start asked for this game's window: shown again, in front.
    void ShowWindow() {
        if (window == nullptr) {
            return;
        }
        if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) {
            SDL_RestoreWindow(window);
        }
        SDL_ShowWindow(window);
        SDL_RaiseWindow(window);
    }

    void PumpEvents() {
        if (QuitSignals::Asked()) {
            quit = true;
        }
        if (RunningGame::TakeShowRequest()) {
            ShowWindow();
        }
        InputSystem& input = engine->input();
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            switch (e.type) {
                case SDL_QUIT: quit = true; break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which != SDL_TOUCH_MOUSEID &&
                        (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)) {
                        const bool right = e.button.button == SDL_BUTTON_RIGHT;
                        Pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                right ? -2 : -1, Pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                                right, (SDL_GetModState() & KMOD_CTRL) != 0);
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID) {
                        const Vec2 at = Pixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                        Pointer(PointerEvent::Kind::Move, -1, at);
                        if ((e.motion.state & SDL_BUTTON_RMASK) != 0) {
                            Pointer(PointerEvent::Kind::Move, -2, at, true);  // a drag with the right button
                        }
                    }
                    break;
                case SDL_MOUSEWHEEL: {
                    int x = 0, y = 0;
                    SDL_GetMouseState(&x, &y);
                    input.Queue(WheelEvent{Pixels(static_cast<float>(x), static_cast<float>(y)), e.wheel.preciseY});
                    break;
                }
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    const Vec2 size = device->size();
                    const Vec2 at{e.tfinger.x * size.x, e.tfinger.y * size.y};
                    const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                    if (id < 0) {
                        break;
                    }
                    const auto kind = e.type == SDL_FINGERDOWN   ? PointerEvent::Kind::Down
                                      : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                               : PointerEvent::Kind::Move;
                    Pointer(kind, id, at);
                    if (e.type == SDL_FINGERUP) {
                        fingers.erase(e.tfinger.fingerId);
                    }
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    if (e.key.repeat == 0) {
                        Key(e.key, e.type == SDL_KEYDOWN);
                    }
                    break;
                case SDL_CONTROLLERDEVICEADDED:
                    if (SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which)) {
                        controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
                        platform->AddController(controller);
                    }
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    if (const auto found = controllers.find(e.cdevice.which); found != controllers.end()) {
                        platform->RemoveController(found->second);
                        SDL_GameControllerClose(found->second);
                        controllers.erase(found);
                    }
                    break;
                case SDL_CONTROLLERBUTTONDOWN:
                case SDL_CONTROLLERBUTTONUP:
                    input.Queue(KeyEvent{ControllerButtonName(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN});
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                        input.ReleaseAll();
                        fingers.clear();
                        SetFocusPaused(true);  // minimised or another application in front
                    } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                        SetFocusPaused(true);
                    } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                               e.window.event == SDL_WINDOWEVENT_RESTORED) {
                        SetFocusPaused(false);
                    } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                               e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        sceneRenderer->Invalidate();
                    }
                    if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        NoteWindowedFrame();
                    }
                    break;
                default: break;
            }
        }
    }

    // Sleeps until an event arrives, work is posted from another thread, a quit signal comes, or
    // seconds have passed: on the X connection and the wake pipe where there is one (SDL's own
    // event wait can block past its timeout once a GL context is about), else in short slices.
    void WaitForEvent(double seconds) {
        SDL_PumpEvents();
        if (woken->exchange(false) || QuitSignals::Asked() || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) {
            return;
        }
        const int milliseconds = static_cast<int>(std::ceil(seconds * 1000));
        // A game controller's buttons do not come through the X connection: with one open, the
        // loop looks in slices.
        if (display != nullptr && wake.readable() >= 0 && controllers.empty()) {
            X11WaitFor(display, wake.readable(), milliseconds);
            wake.Drain();
            return;
        }
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        const Uint64 end = SDL_GetPerformanceCounter() + static_cast<Uint64>(seconds * frequency);
        while (!woken->exchange(false)) {
            const Uint64 now = SDL_GetPerformanceCounter();
            if (now >= end) {
                return;
            }
            const double left = static_cast<double>(end - now) / frequency * 1000.0;
            SDL_Delay(static_cast<Uint32>(std::clamp(left, 1.0, kWaitSliceMilliseconds)));
            SDL_PumpEvents();
            if (QuitSignals::Asked() || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) {
                return;
            }
        }
    }

#ifdef __EMSCRIPTEN__
    bool pageUnseen = false;  // the page is hidden, left or upright: the app stays paused
    bool focusLost = false;

    // Unseen: the input the page has queued is played first, so a move made just before is kept,
    // then the app pauses (the clock is stored, the sound holds). Seen again: it goes on unless the
    // window has lost the focus too, and the time away is not stepped.
    void SetPageSeen(bool seen) {
        if (!seen && !pageUnseen) {
            WebFrame();
        }
        pageUnseen = !seen;
        engine->SetApplicationPaused(pageUnseen || focusLost);
        if (seen) {
            webLast = SDL_GetPerformanceCounter();
        }
    }

    Uint64 webLast = 0;
    long webFrames = 0;
    // One browser frame: the real time since the last, with the stall cap of a window's loop (a
    // hidden tab gets no frames, and must not leap ahead when shown again).
    void WebFrame() {
        const Uint64 start = SDL_GetPerformanceCounter();
        PumpEvents();
        const Uint64 now = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        const float real = static_cast<float>(static_cast<double>(now - webLast) / frequency);
        webLast = now;
        Step(std::min(real, 0.1f));
        // The output opens in a frame after the first, once the browser has shown that one and the
        // page has the music (it fetches it after the start): opening decodes the sounds asked for
        // until then.
        if (webFrames++ > 0 && audio != nullptr && !audio->opened() && !audioFailed &&
            EM_ASM_INT({ return Module.kenmoraSoundReady ? 1 : 0; }) != 0) {
            OpenAudio();
        }
        // The page learns when the first frame is drawn and what each one cost (milliseconds).
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency * 1000.0;
        EM_ASM({ if (Module.onFrame) Module.onFrame($0); }, spent);
    }
#endif

    void Step(float seconds) {
        engine->input().SetScreenSize(device->size());
        if (hasScript) {
            script.Feed(frame, engine->input(), [](const std::string& file) { ScreenCapture::CaptureScreenshot(file); });
        }
        engine->Step(seconds);
        CheckRedraw();
        ++frame;
    }
};

bool ShowMessageWindow(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

SdlApp::SdlApp(AppOptions options) : m_impl(std::make_unique<Impl>()) {
    Impl& a = *m_impl;
    a.options = std::move(options);
    // Ctrl-C and SIGTERM save and quit, headless as in a window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#ifndef __EMSCRIPTEN__
    a.signals = std::make_unique<QuitSignals>(a.wake.writable());
#endif
    if (a.options.headless) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    } else {
        // OpenGL through EGL: GLX would first open a throwaway window to learn its extensions.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
#ifdef __EMSCRIPTEN__
        // The page's files are in memory until synced to the browser's storage: after every write
        // (a sync asked for while one runs follows it).
        StorageSync::SetPersist([] { EM_ASM({ if (Module.kenmoraPersist) Module.kenmoraPersist(); }); });
        StorageSync::SetJournal(JournalInPage, PendingInPage);
        PageSeenHandler() = [&a](bool seen) { a.SetPageSeen(seen); };
        BackHandler() = [&a] {
            a.engine->input().Queue(KeyEvent{"Escape", true});
            a.engine->input().Queue(KeyEvent{"Escape", false});
        };
#endif
    }
    // A window's sound and game controllers start once its first frame shows (StartLateSystems):
    // SDL's sound start reads the sound servers' settings and its controller start walks the
    // system's devices, tens of milliseconds before the game could show anything.
#ifdef __EMSCRIPTEN__
    const Uint32 systems = SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER;
#else
    const Uint32 systems = a.options.headless ? SDL_INIT_AUDIO : SDL_INIT_VIDEO;
#endif
    if (SDL_Init(systems) != 0) {
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    }
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    if (!a.options.inputScript.empty()) {
        a.script = InputScript::Load(a.options.inputScript);
        a.hasScript = true;
        if (a.options.frames > 0 && a.script.lastFrame() >= a.options.frames) {
            throw std::runtime_error("the input script runs to frame " + std::to_string(a.script.lastFrame()) +
                                     " but only " + std::to_string(a.options.frames) + " frames are run");
        }
    }
    if (a.options.headless) {
        a.surface = SDL_CreateRGBSurfaceWithFormat(0, a.options.width, a.options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (a.surface == nullptr) {
            throw std::runtime_error(std::string("cannot create the screen surface: ") + SDL_GetError());
        }
        a.renderer = SDL_CreateSoftwareRenderer(a.surface);
    } else {
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        const bool software = WantsSoftwareRenderer();
        if (software) {
            // Else SDL backs a software window's pixels with a GL texture, which loads GL all the same.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        const SDL_Rect frame = OpeningFrame(a.options.placement, a.options.width, a.options.height);
        const WindowPlacement& stored = a.options.placement;
        const Uint32 state = (stored.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) |
                             (stored.maximized ? SDL_WINDOW_MAXIMIZED : 0);
        a.window = SDL_CreateWindow(a.options.title.c_str(), frame.x, frame.y, frame.w, frame.h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | state | WindowFlagsForRenderer(software));
        if (a.window == nullptr) {
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        }
        a.windowedFrame = frame;
        a.NoteWindowedFrame();
        SDL_SetWindowMinimumSize(a.window, 480, 270);
        if (!a.options.iconFile.empty()) {
            if (SDL_Surface* icon = IMG_Load(a.options.iconFile.c_str())) {
                SDL_SetWindowIcon(a.window, icon);
                SDL_FreeSurface(icon);
            } else {
                Log::Error("cannot read the window's icon " + a.options.iconFile + ": " + IMG_GetError());
            }
        }
        a.display = X11DisplayOf(a.window);
        if (!software) {
            a.renderer = SDL_CreateRenderer(a.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        }
        if (a.renderer == nullptr) {
            a.renderer = SDL_CreateRenderer(a.window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (a.renderer == nullptr) {
        throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    }
    SDL_RendererInfo info{};
    bool software = a.options.headless;
    if (SDL_GetRendererInfo(a.renderer, &info) == 0) {
        const bool softwareRenderer =
            (info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::string_view(info.name) == "software";
        software = software || softwareRenderer;
        // The software renderer reports vsync but never waits for it: its frames are paced by the loop.
        a.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !softwareRenderer;
        if (!a.options.headless) {
            std::cerr << "renderer: " << info.name << '\n';
        }
    }
    a.engine = std::make_unique<Engine>();
    a.device = std::make_unique<SdlRenderDevice>(a.renderer, software);
    // A software surface keeps its pixels: a frame redraws only what changed, unless
    // $KENMORA_FULL_REDRAW asks for every frame whole (to compare the two).
    if (software && !EnvironmentSays("KENMORA_FULL_REDRAW")) {
        a.partial = std::make_unique<PartialRedrawDevice>(*a.device);
        if (a.options.headless && EnvironmentSays("KENMORA_CHECK_REDRAW")) {
            a.redrawCheck = std::make_unique<Impl::RedrawCheck>();
            a.redrawCheck->image = SDL_CreateTexture(a.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                     a.options.width, a.options.height);
            if (a.redrawCheck->image == nullptr) {
                throw std::runtime_error(std::string("cannot make the redraw check's image: ") + SDL_GetError());
            }
            a.redrawCheck->device = std::make_unique<SdlRenderDevice>(a.renderer, a.redrawCheck->image);
            a.partial->SetReference(a.redrawCheck->device.get());
        }
    }
    a.sceneRenderer = a.partial ? std::make_unique<SceneRenderer>(*a.partial) : std::make_unique<SceneRenderer>(*a.device);
    a.sceneRenderer->SetCheckRepeats(a.redrawCheck != nullptr);
    a.engine->SetRenderer(a.sceneRenderer.get());
    SdlRenderDevice* device = a.device.get();
    SceneRenderer* scenes = a.sceneRenderer.get();
    if (a.options.headless) {
        ScreenCapture::SetWriter([device](const std::string& path) { device->SaveScreenshot(path); });
    } else {
        // A window's pixels are read from the next frame, drawn afresh, before it is presented.
        ScreenCapture::SetDeferredWriter([device, scenes](const std::string& path, std::function<void(bool)> done) {
            scenes->Invalidate();
            device->CaptureNextFrame(path, std::move(done));
        });
    }
    a.platform = std::make_shared<SdlPlatform>();
    a.platform->SetAnnouncing(a.options.announce);
    a.platform->SetQuitHandler([&a] { a.quit = true; });
    RunningGame::SetWakeFd(a.wake.writable());
    Platform::Install(a.platform);
    // Closing the output waits for its current buffer: short buffers (23 ms in a window, 12 ms
    // for the silent headless one) let the app end at once; they also keep effects prompt.
    a.audio = std::make_unique<SdlAudioDevice>(a.options.audioRate, a.options.headless ? 256 : 512);
    a.engine->audio().SetDevice(a.audio.get());
    // A window's or a page's output opens once its opening frames have shown (opening can take tens of ms,
    // and it decodes the sounds asked for before it); a headless one at once, so that every frame
    // of a run is the same.
    if (a.options.headless) {
        a.OpenAudio();
    }
    a.events.Install();
    a.engine->input().SetScreenSize(a.device->size());
}

SdlApp::~SdlApp() {
    if (m_impl && m_impl->engine) {
        m_impl->engine->mailbox()->SetWake(nullptr);
    }
}

Engine& SdlApp::engine() { return *m_impl->engine; }

long SdlApp::frame() const { return m_impl->frame; }

WindowPlacement SdlApp::placement() const {
    const Impl& a = *m_impl;
    if (a.window == nullptr) {
        return a.options.placement;
    }
    WindowPlacement now;
    now.x = a.windowedFrame.x;
    now.y = a.windowedFrame.y;
    now.width = a.windowedFrame.w;
    now.height = a.windowedFrame.h;
    now.fullscreen = a.Fullscreen();
    now.maximized = (SDL_GetWindowFlags(a.window) & SDL_WINDOW_MAXIMIZED) != 0;
    return now;
}

void SdlApp::StepFrame() { m_impl->Step(kFrameSeconds); }

void SdlApp::Run() {
    Impl& a = *m_impl;
#ifdef __EMSCRIPTEN__
    if (!a.options.headless) {
        // A page's frames are the browser's animation callbacks; this does not return.
        a.webLast = SDL_GetPerformanceCounter();
        emscripten_set_main_loop_arg([](void* app) { static_cast<Impl*>(app)->WebFrame(); }, &a, 0, 1);
        return;
    }
#endif
    if (a.options.headless) {
        for (long i = 0; i < a.options.frames; ++i) {
            if (QuitSignals::Asked() || a.quit) {
                a.engine->SetApplicationPaused(true);  // asked to quit: saved as a quit is
                a.ReportRedrawCheck();
                return;
            }
            a.Step(kFrameSeconds);
        }
        a.ReportRedrawCheck();
        if (!a.options.screenshot.empty()) {
            a.device->SaveScreenshot(a.options.screenshot);
        }
        a.engine->SetApplicationPaused(true);  // the run ends as a quit does
        return;
    }
    if (a.options.frames > 0) {
        // A counted run in a window: fixed steps, as headless, and the window's own last frame.
        for (long i = 0; i < a.options.frames && !a.quit; ++i) {
            a.PumpEvents();
            if (i + 1 == a.options.frames && !a.options.screenshot.empty()) {
                a.sceneRenderer->Invalidate();
                a.device->CaptureNextFrame(a.options.screenshot);
            }
            a.Step(kFrameSeconds);
            a.StartControllers();
            a.OpenAudio();
        }
        a.engine->SetApplicationPaused(true);
        return;
    }
    // Work posted from another thread wakes a loop that waits for events.
    std::shared_ptr<std::atomic<bool>> woken = a.woken;
    WakePipe* pipe = &a.wake;
    a.engine->mailbox()->SetWake([woken, pipe] {
        woken->store(true);
        pipe->Wake();
    });
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    bool waited = false;
    if (const char* file = std::getenv("KENMORA_FRAME_TIMES"); file != nullptr) {
        a.frameTimesFile = file;
    }
    Uint64 lastDrawn = last;
    while (!a.quit) {
        a.PumpEvents();
        const Uint64 now = SDL_GetPerformanceCounter();
        const float real = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        // A long stall (a dragged window, a breakpoint) must not make the game leap ahead; a wait of
        // our own is time that passed with nothing to do, and timers must see all of it.
        a.Step(waited ? real : std::min(real, 0.1f));
        waited = false;
        if (!a.frameTimesFile.empty() && a.sceneRenderer->drewLastFrame()) {
            const Uint64 drawn = SDL_GetPerformanceCounter();
            const Scene* scene = a.engine->activeScene();
            a.frameTimes.push_back(
                {a.frame, static_cast<double>(drawn - now) / frequency * 1000.0,
                 static_cast<double>(drawn - lastDrawn) / frequency * 1000.0,
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(),
                 scene != nullptr ? scene->name() : ""});
            lastDrawn = drawn;
        }
        if (a.quit) {
            a.engine->SetApplicationPaused(true);  // quitting
            break;
        }
        // Nothing to animate: sleep until an event arrives or the earliest timer is due (at most a
        // second, so that what is polled, such as the day's change, is still seen).
        // A scripted run's events are numbered by frame: the frames keep coming until the last.
        const bool scripted = a.hasScript && a.frame <= a.script.lastFrame();
        const double idle = scripted ? 0 : a.engine->SecondsIdleAllowed(kMostIdleSeconds);
        // The controllers and the sound start when the opening frames have shown: at the first
        // rest, or after half a second of frames that never rest.
        if (idle > 0 || a.frame >= Impl::kLateSystemsFrame) {
            a.StartLateSystems();
        }
        if (idle > 0) {
            a.WaitForEvent(idle);
            waited = true;
            continue;
        }
        // Vsync paces the frames that were presented; any other frame waits out its share of a second.
        if (!a.vsync || !a.sceneRenderer->drewLastFrame()) {
            const double frame = 1.0 / a.engine->targetFrameRate();
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < frame) {
                SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
            }
        }
    }
    a.WriteFrameTimes();
}

}  // namespace engine

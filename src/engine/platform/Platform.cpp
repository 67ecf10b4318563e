/*
 * Holds the process-wide platform services, the haptics switch and the screenshot writer, each
 * replaceable at run time. Haptic patterns reach the installed services only while the switch is
 * on. Both kinds of screenshot writer end up in one deferred slot, which CaptureScreenshot queues
 * for the end of the frame.
 */
#include "engine/platform/Platform.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::shared_ptr<PlatformServices>& Installed() {
    static std::shared_ptr<PlatformServices> services = std::make_shared<RecordingPlatform>();
    return services;
}
bool g_haptics = true;
ScreenCapture::DeferredWriter& Writer() {
    static ScreenCapture::DeferredWriter writer;
    return writer;
}
}  // namespace

void Platform::Install(std::shared_ptr<PlatformServices> services) {
    Installed() = services ? std::move(services) : std::make_shared<RecordingPlatform>();
}

PlatformServices& Platform::Get() { return *Installed(); }

void Haptics::SetEnabled(bool enabled) { g_haptics = enabled; }
bool Haptics::enabled() { return g_haptics; }
void Haptics::Play(HapticPattern pattern) {
    if (g_haptics) {
        Platform::Get().PlayHaptic(pattern);
    }
}

void ScreenCapture::SetWriter(std::function<void(const std::string&)> writer) {
    // Wrapping an empty function would leave the slot looking filled, and CaptureScreenshot would
    // accept captures it cannot make.
    if (!writer) {
        Writer() = nullptr;
        return;
    }
    Writer() = [writer = std::move(writer)](const std::string& path, std::function<void(bool)> done) {
        bool written = true;
        try {
            // Only a runtime_error becomes a false result; other exceptions pass through and done
            // is not called.
            writer(path);
        } catch (const std::runtime_error& error) {
            Log::Error(error.what());
            written = false;
        }
        if (done) {
            done(written);
        }
    };
}

void ScreenCapture::SetDeferredWriter(DeferredWriter writer) { Writer() = std::move(writer); }

bool ScreenCapture::CaptureScreenshot(const std::string& path, std::function<void(bool written)> done) {
    if (!Writer()) {
        return false;
    }
    // The queued capture keeps its own copy, so replacing the writer before the frame ends does
    // not affect it.
    auto writer = Writer();
    Engine::Current().AtEndOfFrame([writer, path, done = std::move(done)] { writer(path, done); });
    return true;
}

}  // namespace engine

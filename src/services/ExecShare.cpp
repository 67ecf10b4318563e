#include "services/ExecShare.h"

#include <filesystem>
#include <system_error>

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "frame/ToastController.h"
#include "shell/Localize.h"

namespace {

engine::Routine Share(std::filesystem::path image) {
    std::error_code ignored;
    std::filesystem::remove(image, ignored);
    engine::ScreenCapture::CaptureScreenshot(image.string());
    // The capture is written at the end of the frame; the share waits for it, however long.
    while (!std::filesystem::exists(image, ignored)) {
        co_await engine::NextFrame{};
    }
    engine::Platform::Get().Share(Localize::Get("MSG_SHARE_TEXT"), std::string(CO::APP_URL), image.string());
    if (ToastController* toast = engine::Engine::Current().FindComponent<ToastController>()) {
        toast->Toast(Localize::GetFormatted("MSG_SHARE_SAVED", ExecShare::kImageName));
    }
}

}  // namespace

void ExecShare::OnStateBegin() {
    const std::filesystem::path image = engine::DataFolder::Current() / kImageName;
    engine::Engine::Current().routines().Start(&gameObject(), Share(image));
    engine::AnalyticsService::LogEvent("share");
}

#include "services/ExecShare.h"

#include <filesystem>
#include <memory>
#include <optional>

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
    // The capture is written at the end of the frame, in place of the old one in one step.
    auto written = std::make_shared<std::optional<bool>>();
    if (!engine::ScreenCapture::CaptureScreenshot(image.string(), [written](bool ok) { *written = ok; })) {
        co_return;
    }
    while (!written->has_value()) {
        co_await engine::NextFrame{};
    }
    if (!**written) {
        co_return;  // the line that says why is written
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

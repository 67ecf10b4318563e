#include "frame/InitPlatformServices.h"

#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"

void InitPlatformServices::OnStateBegin() {
    engine::AnalyticsService::CheckDependencies([](bool available) {
        if (available) {
            engine::AnalyticsService::LogAppOpen();
        } else {
            engine::Log::Error("analytics: the dependency status is unavailable; no reports are kept");
        }
    });
}

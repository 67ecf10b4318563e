// The store page, reached through the platform's URL opener.

#include "model/StateIO.h"

#include "const/CO.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/Platform.h"

std::string StateIO::StoreLink() { return "market://details?id=" + std::string(CO::ANDROID_ID); }

void StateIO::ExecReminderReview() {
    const std::string link = StoreLink();
    engine::EngineAnalytics::ScreenVisit("About_Review");
    engine::AnalyticsService::LogEvent("review");
    engine::PlatformServices& platform = engine::Platform::Get();
    // A desktop has no store app for the link: the app's web address stands in for its page.
    if (!platform.OpenUrl(link)) {
        platform.OpenUrl(std::string(CO::APP_URL));
    }
}

StateIO::PackageInfo StateIO::GetPackageInfo() {
    return {std::string(CO::ANDROID_ID), engine::AppVersion::Text(), engine::AppVersion::Code()};
}

int StateIO::GetVersionCode() { return GetPackageInfo().versionCode; }

#include "model/StateIO.h"

#include "const/CO.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StoredRecords.h"
#include "model/PazzleDataText.h"

void StateIO::UpdatePazzleData(BoardState::PazzleData& pazzleData) {
    // Written after every move: the history's text is kept between writes, not rebuilt.
    static thread_local PazzleDataText text;
    pazzleData.version = engine::AppVersion::Text();
    engine::Preferences::Store().SetString(CO::KEY_PAZZLE_PREFS, text.Of(pazzleData));
}

std::optional<BoardState::PazzleData> StateIO::LoadPazzleData() {
    // A grid with one cell or step that does not fit cannot be resumed: it is read strictly.
    return engine::StoredRecords::Load<BoardState::PazzleData>(CO::KEY_PAZZLE_PREFS, engine::json::Mode::Strict);
}

void StateIO::DeletePazzleData() { engine::Preferences::Store().DeleteKey(CO::KEY_PAZZLE_PREFS); }

void StateIO::SetAsidePazzleData(std::string_view reason) {
    engine::StoredRecords::SetAside(CO::KEY_PAZZLE_PREFS, reason);
}

StateIO::ReminderReviewData StateIO::LoadReminderReviewData() {
    return engine::StoredRecords::Load<ReminderReviewData>(CO::KEY_REMINDERREVIEW_PREFS).value_or(ReminderReviewData{});
}

void StateIO::UpdateReminderReviewData(ReminderReviewData& reviewData) {
    engine::StoredRecords::Save(CO::KEY_REMINDERREVIEW_PREFS, reviewData);
}

// The store page, reached through the platform's URL opener.
std::string StateIO::StoreLink() { return "market://details?id=" + std::string(CO::ANDROID_ID); }

bool StateIO::ExecReminderReview() {
    const std::string link = StoreLink();
    engine::EngineAnalytics::ScreenVisit("About_Review");
    engine::PlatformServices& platform = engine::Platform::Get();
    // A desktop has no store app for the link: the app's web address stands in for its page.
    const bool opened = platform.OpenUrl(link) || platform.OpenUrl(std::string(CO::APP_URL));
    if (opened) {
        engine::AnalyticsService::LogEvent("review");
    }
    return opened;
}

StateIO::PackageInfo StateIO::GetPackageInfo() {
    return {std::string(CO::ANDROID_ID), engine::AppVersion::Text(), engine::AppVersion::Code()};
}

int StateIO::GetVersionCode() { return GetPackageInfo().versionCode; }

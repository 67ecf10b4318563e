#include "records/StateIO.h"

#include "const/CO.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/StoredRecords.h"
#include "records/PazzleDataText.h"

namespace {

std::string ChangeKey(std::int32_t index) { return std::string(CO::KEY_PAZZLE_PREFS) + "." + std::to_string(index); }

// Removals of every change stored after the whole record, in order, after first (if any).
std::vector<engine::PreferencesChange> StoredChangesRemoved(std::optional<engine::PreferencesChange> first = {}) {
    std::vector<engine::PreferencesChange> changes;
    if (first) {
        changes.push_back(std::move(*first));
    }
    engine::PreferencesStore& store = engine::Preferences::Store();
    for (std::int32_t i = 1; store.HasKey(ChangeKey(i)); ++i) {
        changes.push_back({ChangeKey(i), std::nullopt});
    }
    return changes;
}

}  // namespace

void StateIO::UpdatePazzleData(PazzleData& pazzleData) {
    // The history's text is kept between writes, not rebuilt.
    static thread_local PazzleDataText text;
    pazzleData.version = engine::AppVersion::Text();
    engine::Preferences::Store().Apply(
        StoredChangesRemoved(engine::PreferencesChange{std::string(CO::KEY_PAZZLE_PREFS), text.Of(pazzleData)}));
}

void StateIO::AppendPazzleChange(std::int32_t index, const PazzleChange& change) {
    static thread_local std::string text;
    engine::json::ToJson(change, text);
    engine::Preferences::Store().SetString(ChangeKey(index), text);
}

std::optional<PazzleData> StateIO::LoadWholePazzleData() {
    // A grid with one cell or step that does not fit cannot be resumed: it is read strictly.
    return engine::StoredRecords::Load<PazzleData>(CO::KEY_PAZZLE_PREFS, engine::json::Mode::Strict);
}

std::optional<PazzleData> StateIO::LoadPazzleData(std::int32_t* changes) {
    auto record = LoadWholePazzleData();
    std::int32_t stored = 0;
    if (record) {
        engine::PreferencesStore& store = engine::Preferences::Store();
        for (std::int32_t i = 1; store.HasKey(ChangeKey(i)); ++i) {
            stored = i;
            engine::json::ReadError error;
            const auto change = engine::json::FromJson<PazzleChange>(store.GetString(ChangeKey(i)), &error);
            if (!change || !change->ApplyTo(*record)) {
                engine::Log::Error("the puzzle's change " + std::to_string(i) + " could not be made (" +
                                   (change ? std::string("it does not fit the record") : error.message) +
                                   "); resuming from the change before");
                for (std::int32_t j = i + 1; store.HasKey(ChangeKey(j)); ++j) {
                    stored = j;
                }
                break;
            }
        }
    }
    if (changes != nullptr) {
        *changes = stored;
    }
    return record;
}

void StateIO::DeletePazzleData() {
    engine::Preferences::Store().Apply(
        StoredChangesRemoved(engine::PreferencesChange{std::string(CO::KEY_PAZZLE_PREFS), std::nullopt}));
}

void StateIO::SetAsidePazzleData(std::string_view reason) {
    // What is set aside is the record as it would be resumed: with changes stored after it, they
    // are made on it first.
    const std::vector<engine::PreferencesChange> removals = StoredChangesRemoved();
    if (!removals.empty()) {
        if (const auto record = LoadPazzleData()) {
            engine::Preferences::Store().SetString(CO::KEY_PAZZLE_PREFS, engine::json::ToJson(*record));
        }
    }
    engine::StoredRecords::SetAside(CO::KEY_PAZZLE_PREFS, reason);
    if (!removals.empty()) {
        engine::Preferences::Store().Apply(removals);
    }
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

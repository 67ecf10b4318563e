/*
 * Loads, migrates and saves the player's settings, and turns the stored window fields into a
 * placement and back. A load first reads the version alone, then picks the old or the current
 * layout, with the defaults as fallback. Nothing is cached: each load builds its own object, so a
 * change reaches other callers only once it is saved and they load again.
 */
#include "records/SettingData.h"

#include <cstdlib>

#include "const/CO.h"
#include "engine/core/JsonRecord.h"
#include "engine/platform/StoredRecords.h"
#include "records/SettingData1_0_3.h"

namespace {

struct VersionOnly {
    std::string version;
    static void Fields(auto& self, auto&& field) { field("version", self.version); }
};

// Matches whole strings, so an empty or any other version counts as the current layout.
bool IsOldLayout(const std::string& version) {
    return version == "1.0.0" || version == "1.0.1" || version == "1.0.2" || version == "1.0.3";
}

}  // namespace

namespace {

// These differ from the struct's own initializers (bgm is false there, true here). Fields not set
// here, such as showMistakes and the window's, keep those initializers.
std::shared_ptr<SettingData> Defaults() {
    auto fresh = std::make_shared<SettingData>();
    fresh->bgm = true;
    fresh->bgmVolume = CO::AUDIO_BGM;
    fresh->se = true;
    fresh->seVolume = CO::AUDIO_SE;
    fresh->vibrate = false;
    fresh->autoFill = true;
    fresh->lineGuid = true;
    fresh->touchCells = true;
    return fresh;
}

}  // namespace

std::shared_ptr<SettingData> SettingData::LoadSettingData() {
    const std::shared_ptr<SettingData> fresh = Defaults();
    auto& store = engine::Preferences::Store();
    if (store.HasKey(CO::KEY_SETTING_PREFS)) {
        // When even the version cannot be read, the result is empty and the current layout is
        // tried below.
        const auto version = engine::json::FromJson<VersionOnly>(store.GetString(CO::KEY_SETTING_PREFS), nullptr,
                                                                 engine::json::Mode::Repair);
        if (version && IsOldLayout(version->version)) {
            SettingData1_0_3 oldDefaults;
            oldDefaults.bgm = fresh->bgm;
            oldDefaults.bgmVolume = fresh->bgmVolume;
            oldDefaults.se = fresh->se;
            oldDefaults.seVolume = fresh->seVolume;
            oldDefaults.autoFill = fresh->autoFill;
            oldDefaults.lineGuid = fresh->lineGuid;
            if (auto old = engine::StoredRecords::Load<SettingData1_0_3>(CO::KEY_SETTING_PREFS,
                                                                         engine::json::Mode::Repair, &oldDefaults)) {
                // Fields the copy leaves out, touchCells among them, keep the struct's
                // initializers. The result is not written back, so the old text is migrated again
                // on each load until something saves.
                auto migrated = std::make_shared<SettingData>();
                migrated->bgm = old->bgm;
                migrated->bgmVolume = old->bgmVolume;
                migrated->se = old->se;
                migrated->seVolume = old->seVolume;
                migrated->autoFill = old->autoFill;
                migrated->lineGuid = old->lineGuid;
                migrated->vibrate = false;
                return migrated;
            }
        } else if (auto stored = engine::StoredRecords::Load<SettingData>(CO::KEY_SETTING_PREFS,
                                                                          engine::json::Mode::Repair, fresh.get())) {
            return std::make_shared<SettingData>(std::move(*stored));
        }
    }
    return fresh;
}

void SettingData::SaveSettingData(SettingData& settingData) {
    engine::StoredRecords::Save(CO::KEY_SETTING_PREFS, settingData);
}

namespace {
// A window larger than any screen, or one so small, was not stored by a window.
constexpr int kLargestWindow = 16384;
constexpr int kSmallestWindow = 64;
}  // namespace

engine::WindowPlacement SettingData::windowPlacement() const {
    engine::WindowPlacement placement;
    placement.fullscreen = fullscreen;
    placement.maximized = windowMaximized;
    // Position and size are taken together or not at all. Sizes from 64 to 16384 pass, and offsets
    // up to 65536 either way; a width of 0 fails, leaving the placement's own defaults beside the
    // two flags.
    if (windowWidth >= kSmallestWindow && windowWidth <= kLargestWindow && windowHeight >= kSmallestWindow &&
        windowHeight <= kLargestWindow && std::abs(windowX) <= 4 * kLargestWindow && std::abs(windowY) <= 4 * kLargestWindow) {
        placement.x = windowX;
        placement.y = windowY;
        placement.width = windowWidth;
        placement.height = windowHeight;
    }
    return placement;
}

void SettingData::SetWindowPlacement(const engine::WindowPlacement& placement) {
    fullscreen = placement.fullscreen;
    windowMaximized = placement.maximized;
    windowX = placement.x;
    windowY = placement.y;
    windowWidth = placement.width;
    windowHeight = placement.height;
}

void SettingData::KeepWindowPlacement(const engine::WindowPlacement& placement) {
    const std::shared_ptr<SettingData> settings = LoadSettingData();
    // Compares what a load would report, not the raw fields, and skips the write when nothing
    // changed.
    if (settings->windowPlacement() == placement) {
        return;
    }
    // Changes a freshly loaded record, since the save writes all settings, not just the window's.
    settings->SetWindowPlacement(placement);
    SaveSettingData(*settings);
}

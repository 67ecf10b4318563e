#pragma once

#include <memory>
#include <string>

// The player's settings.
struct SettingData {
    std::string version;
    bool bgm = false;
    float bgmVolume = 0;  // decibels
    bool se = false;
    float seVolume = 0;  // decibels
    bool vibrate = false;
    bool autoFill = false;
    bool lineGuid = false;
    bool touchCells = true;  // a tap or a drag on the grid changes cells
    bool showMistakes = false;  // a wrong fill becomes a cross at once, with a penalty

    static void Fields(auto& self, auto&& field) {
        field("version", self.version);
        field("bgm", self.bgm);
        field("bgmVolume", self.bgmVolume);
        field("se", self.se);
        field("seVolume", self.seVolume);
        field("vibrate", self.vibrate);
        field("autoFill", self.autoFill);
        field("lineGuid", self.lineGuid);
        field("touchCells", self.touchCells);
        field("showMistakes", self.showMistakes);
    }

    // The stored settings (read in the old layout when versions 1.0.0 to 1.0.3 wrote them), or the
    // defaults (not saved).
    static std::shared_ptr<SettingData> LoadSettingData();
    static void SaveSettingData(SettingData& settingData);
};

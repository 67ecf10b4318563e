#pragma once

#include <memory>
#include <string>

#include "engine/platform/WindowPlacement.h"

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
    // Where the window stood when the game last ended (window coordinates; width 0: never stored).
    bool fullscreen = false;
    bool windowMaximized = false;
    int windowX = 0;
    int windowY = 0;
    int windowWidth = 0;
    int windowHeight = 0;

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
        field("fullscreen", self.fullscreen);
        field("windowMaximized", self.windowMaximized);
        field("windowX", self.windowX);
        field("windowY", self.windowY);
        field("windowWidth", self.windowWidth);
        field("windowHeight", self.windowHeight);
    }

    // The stored settings (read in the old layout when versions 1.0.0 to 1.0.3 wrote them), or the
    // defaults (not saved).
    static std::shared_ptr<SettingData> LoadSettingData();
    static void SaveSettingData(SettingData& settingData);

    // The window's stored placement; unknown when none is stored or its size is out of reason.
    engine::WindowPlacement windowPlacement() const;
    void SetWindowPlacement(const engine::WindowPlacement& placement);
    // Stores where the window stands now in the settings, when that changed.
    static void KeepWindowPlacement(const engine::WindowPlacement& placement);
};

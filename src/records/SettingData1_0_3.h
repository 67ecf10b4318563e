/*
 * Describes the old settings layout, which the settings loader reads before copying the values
 * into the current type.
 */
#pragma once

#include <string>

// The settings as versions 1.0.0 to 1.0.3 wrote them: without vibrate.
struct SettingData1_0_3 {
    std::string version;
    bool bgm = false;
    float bgmVolume = 0;
    bool se = false;
    float seVolume = 0;
    bool autoFill = false;
    bool lineGuid = false;

    // The keys must stay as the stored text has them; renaming one would lose that setting when
    // old data is read.
    static void Fields(auto& self, auto&& field) {
        field("version", self.version);
        field("bgm", self.bgm);
        field("bgmVolume", self.bgmVolume);
        field("se", self.se);
        field("seVolume", self.seVolume);
        field("autoFill", self.autoFill);
        field("lineGuid", self.lineGuid);
    }
};

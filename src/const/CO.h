#pragma once

#include <string_view>

// The game's fixed configuration: sizes, keys, amounts and timings.
struct CO {
    // Grid and crest geometry.
    static constexpr int GRID_WIDTH = 20;
    static constexpr int GRID_HEIGHT = 20;
    static constexpr int STAGE_WIDTH_BLOCK = 5;
    static constexpr int STAGE_HEIGHT_BLOCK = 5;

    // Preferences store keys, each equal to its own name.
    static constexpr std::string_view KEY_PROGRESS_PREFS = "KEY_PROGRESS_PREFS";
    static constexpr std::string_view KEY_POSITION_PREFS = "KEY_POSITION_PREFS";
    static constexpr std::string_view KEY_SETTING_PREFS = "KEY_SETTING_PREFS";
    static constexpr std::string_view KEY_DAILYBONUS_PREFS = "KEY_DAILYBONUS_PREFS";
    static constexpr std::string_view KEY_PAZZLE_PREFS = "KEY_PAZZLE_PREFS";
    static constexpr std::string_view KEY_REMINDERREVIEW_PREFS = "KEY_REMINDERREVIEW_PREFS";

    // Scenes.
    static constexpr std::string_view TITLE_SCENE = "TitleScene";
    static constexpr std::string_view STAGE_SCENE = "StageScene";
    static constexpr std::string_view PAZZLE_SCENE = "PazzleScene";

    // The fresh progress record's password field: a placeholder that nothing reads, not a credential.
    static constexpr std::string_view PLACEHOLDER_PASSWD = "KENMORAP";

    // Resources.
    static constexpr std::string_view KAMON_ATLAS_PATH = "kamonDataAtlas/KamonData Atlas";
    static constexpr std::string_view MASTER_FILE_NAME = "levels/master";

    // Points.
    static constexpr int START_POINT = 100;

    // Audio, in decibels.
    static constexpr float AUDIO_BGM = 0.0f;
    static constexpr float AUDIO_SE = -15.0f;
};

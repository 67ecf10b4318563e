#pragma once

#include <string_view>

#include "engine/core/Math.h"

// Build settings (CMake cache variables of the same names).
#ifndef KENMORA_PACKAGE_ID
#define KENMORA_PACKAGE_ID "jp.Pennadale.Game.Kenmora"
#endif
#ifndef KENMORA_MAIL_ADDRESS
#define KENMORA_MAIL_ADDRESS "support@kenmora.example"
#endif
#ifndef KENMORA_APP_URL
#define KENMORA_APP_URL "https://kenmora.example/"
#endif
#ifndef KENMORA_INTERSTITIAL_ID
#define KENMORA_INTERSTITIAL_ID "house-interstitial"
#endif
#ifndef KENMORA_REWARDED_ID
#define KENMORA_REWARDED_ID "house-rewarded"
#endif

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
    static constexpr std::string_view KEY_STAGE_RECORDS_PREFS = "KEY_STAGE_RECORDS_PREFS";
    static constexpr std::string_view KEY_TUTORIAL_PREFS = "KEY_TUTORIAL_PREFS";

    // The keys of the notices that tell the player the store failed.
    static constexpr std::string_view MSG_SAVE_FAILED = "MSG_SAVE_FAILED";
    static constexpr std::string_view MSG_STORE_RESET = "MSG_STORE_RESET";
    static constexpr std::string_view MSG_PROGRESS_DAMAGED = "MSG_PROGRESS_DAMAGED";
    // Said by a second game started on a data folder that another one plays on.
    static constexpr std::string_view ALREADY_RUNNING = "Kenmora is already running";

    // The level index reported for a completed crest.
    static constexpr int KAMON_ALL_CLEAR_STAGE_ID = 100;

    // Scenes.
    static constexpr std::string_view TITLE_SCENE = "TitleScene";
    static constexpr std::string_view STAGE_SCENE = "StageScene";
    static constexpr std::string_view PAZZLE_SCENE = "PazzleScene";
    // The crest name of the practice grid "How to play" opens: built in, never stored.
    static constexpr std::string_view PRACTICE_KAMON = "practice";
    // Its side in cells: a house of 8 by 8.
    static constexpr int PRACTICE_SIZE = 8;

    // The fresh progress record's password field: a placeholder that nothing reads, not a credential.
    static constexpr std::string_view PLACEHOLDER_PASSWD = "KENMORAP";

    // Resources.
    static constexpr std::string_view KAMON_ATLAS_PATH = "kamonDataAtlas/KamonData Atlas";
    static constexpr std::string_view MASTER_FILE_NAME = "levels/master";

    // The puzzle screen: the square of hints and grid, and the tile size over the hint size.
    static constexpr float PAZZLE_AREA_SIZE = 620;
    static constexpr float DIFF_HINT_TILE_SIZE = 2;
    // Satisfied numbers are greyed, in a tone that still reads at a contrast of 4.5:1 or more on the
    // hint band (paper) and on the focused band (indigo).
    static constexpr engine::Color COLOR_SOLVED = engine::Color::Bytes(92, 92, 92);
    static constexpr engine::Color COLOR_SOLVED_FOCUS = engine::Color::Bytes(176, 186, 210);
    static constexpr engine::Color COLOR_UNSOLVED_FOCUS{1, 1, 1, 1};
    static constexpr engine::Color COLOR_UNSOLVED_UNFOCUS{0, 0, 0, 1};
    // The flash of a solved line: peak opacity, fade in, hold, fade out, and start delays per cell.
    static constexpr float SOLVED_ALPHA = 0.5f;
    static constexpr float SOLVED_MAX_DELAY = 0.1f;
    static constexpr float SOLVED_MAX_KEEP = 0.4f;
    static constexpr float SOLVED_MIN_DELAY = 0.1f;
    static constexpr float SOLVED_START_DELAY = 0.02f;
    static constexpr float ALL_SOLVED_START_DELAY = 0.04f;
    // The cursor's first cell and the colours of the keys' parts.
    static constexpr int GRID_START_X = 0;
    static constexpr int GRID_START_Y = 0;
    static constexpr engine::Color UI_KEY_DEFAULT_COLOR = engine::Color::Bytes(255, 255, 255, 255);
    static constexpr engine::Color UI_KEY_PRESSED_COLOR = engine::Color::Bytes(123, 119, 119, 255);

    // Points.
    static constexpr int START_POINT = 100;
    static constexpr int MAX_POINT = 9999;
    static constexpr int GET_REWARD_POINT = 10;
    static constexpr int GET_DAILY_BONUS_POINT = 5;
    static constexpr int PUT_UNLOCK_POINT = -30;
    static constexpr int WELCOME_BACK_BONUS_POINT1 = 15;
    static constexpr int WELCOME_BACK_BONUS_POINT2 = 30;
    static constexpr int WELCOME_BACK_BONUS_POINT3 = 45;
    static constexpr int WELCOME_BACK_BONUS_POINT4 = 60;
    // Intervals in seconds.
    static constexpr long long TIME_SCALE = 86400;
    static constexpr long long DAY3_INTERVAL_SEC = 3 * TIME_SCALE;
    static constexpr long long WELCOME_BACK_INTERVAL_SEC1 = 7 * TIME_SCALE;
    static constexpr long long WELCOME_BACK_INTERVAL_SEC2 = 2 * WELCOME_BACK_INTERVAL_SEC1;
    static constexpr long long WELCOME_BACK_INTERVAL_SEC3 = 3 * WELCOME_BACK_INTERVAL_SEC1;
    static constexpr long long WELCOME_BACK_INTERVAL_SEC4 = 4 * WELCOME_BACK_INTERVAL_SEC1;
    // The floating change text: gains in cyan, losses in yellow.
    static constexpr engine::Color COLOR_POINT_UP = engine::Color::Bytes(0, 255, 255, 255);
    static constexpr engine::Color COLOR_POINT_DOWN = engine::Color::Bytes(255, 241, 0, 255);

    // The crest map: the name plate of a crest in play (grey, with five full-width question marks)
    // and of a complete crest (white, with its display name).
    static constexpr engine::Color COLOR_RELEASE_KAMONNAME_BACK = engine::Color::Bytes(128, 128, 128, 255);
    static constexpr engine::Color COLOR_COMPLEATE_KAMONNAME_BACK = engine::Color::Bytes(255, 255, 255, 255);
    static constexpr std::string_view NO_COMPLEATE_KAMON_NAME = "\uFF1F\uFF1F\uFF1F\uFF1F\uFF1F";
    // A map tile's side and the pitch of the 5 by 5 tiles, and the centre of tile 0 in the map's
    // coordinates; row 0 is the top row.
    static constexpr float STAGE_TILE_SIZE = 90;
    static constexpr engine::Vec2 STAGE_TILE_ORIGIN{-525, 465};

    // The images of a back button that tints them by state: enabled, and disabled.
    static constexpr engine::Color COLOR_ACTIVE_BACK_BUTTON_IMAGE = engine::Color::Bytes(255, 227, 104, 255);
    static constexpr engine::Color COLOR_DISABLE_BACK_BUTTON_IMAGE = engine::Color::Bytes(98, 68, 30, 255);

    // The store page and the web address: build settings.
    static constexpr std::string_view ANDROID_ID = KENMORA_PACKAGE_ID;
    static constexpr std::string_view APP_URL = KENMORA_APP_URL;
    // The advertising service's unit identifiers.
    static constexpr std::string_view INTERSTITIAL_ID = KENMORA_INTERSTITIAL_ID;
    static constexpr std::string_view REWARDED_ID = KENMORA_REWARDED_ID;
    // The bug report: the support address (a build setting) and the first two parts of the subject.
    static constexpr std::string_view MAIL_ADDRESS = KENMORA_MAIL_ADDRESS;
    static constexpr std::string_view MAIL_SUBJECT_HEAD = "Issue";
    static constexpr std::string_view MAIL_APP_NAME = "Kenmora";

    // Audio, in decibels.
    // The rate the game's sounds are made at (tools/content), and so the rate the output opens at.
    static constexpr int SOUND_SAMPLE_RATE = 22050;
    static constexpr float AUDIO_BGM = 0.0f;
    static constexpr float AUDIO_SE = -15.0f;
    // Silence, in decibels.
    static constexpr float AUDIO_MUTE = -80.0f;
    // A volume slider's fill while its channel plays, and while it is off.
    static constexpr engine::Color AUDIO_PLAY_COLOR = engine::Color::Bytes(146, 104, 44, 255);
    static constexpr engine::Color AUDIO_MUTE_COLOR = engine::Color::Bytes(200, 200, 200, 255);
};

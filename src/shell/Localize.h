#pragma once

#include <map>
#include <string>
#include <string_view>

#include "records/SingletonComponent.h"

// The table of every text the game shows, by key and language, and the current language. The table
// and the language are shared by the whole app and kept across scenes.
class Localize : public SingletonComponent<Localize> {
public:
    static constexpr const char* JP = "JAPANESE";
    static constexpr const char* EN = "ENGLISH";
    static constexpr const char* CI = "CHINESE";
    static constexpr const char* KO = "KOREAN";
    static constexpr const char* _localizeCSVPath = "Localize";

    // The text of key in the current language; key itself when there is none. On a desktop a key's
    // desktop text (key + kDesktopSuffix: "click" for "tap") comes first where the table has one.
    static std::string Get(const std::string& key);
    static constexpr const char* kDesktopSuffix = "_DESKTOP";
    // Whether the game runs on a desktop, with a mouse (the texts say "click").
    static void SetDesktop(bool desktop) { Desktop() = desktop; }
    static bool IsDesktop() { return Desktop(); }
    // Whether a platform of that name is a desktop (not a phone, not the web's page).
    static bool IsDesktopPlatform(const std::string& platformName);
    // The text of key with value in place of its "{0}" (a composite format text of one value).
    static std::string GetFormatted(const std::string& key, const std::string& value);
    static void SetLocalizeKey(const std::string& key);
    static const std::string& GetLocalizeKey();
    // The font file of the current language: Japanese's for no language or an unknown one.
    static std::string GetLocalizeFont();
    // Empties the table and reads the resource "Localize" again.
    static void _LoadLocalizeData();
    // Reads a CSV text into the table (the format of the resource).
    static void LoadFromText(std::string_view csv);

    // The font file each language is written with unless the scene sets another; each holds the
    // characters of its own language's texts.
    static constexpr const char* kJapaneseFont = "fonts/ja.otf";
    static constexpr const char* kEnglishFont = "fonts/en.otf";
    static constexpr const char* kChineseFont = "fonts/zh.otf";
    static constexpr const char* kKoreanFont = "fonts/ko.otf";

    // The font of each language, set in the scene.
    std::string JPFont = kJapaneseFont;
    std::string ENFont = kEnglishFont;
    std::string CIFont = kChineseFont;
    std::string KOFont = kKoreanFont;

protected:
    void Awake() override;

private:
    static std::map<std::string, std::map<std::string, std::string>>& Table();
    static bool& Desktop();
    static std::string& Key();
};


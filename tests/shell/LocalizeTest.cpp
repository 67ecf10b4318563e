// The text table: its CSV rules, lookups that fall back to the key, and the choice of language.

#include "shell/InitLocalize.h"
#include "shell/Localize.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/render/Fonts.h"
#include "support/GameSupport.h"

namespace {

class LocalizeTest : public ::testing::Test {
protected:
    // The language, the desktop flag and the override are static and outlive a test, so they are
    // put back here, which happens even when an assertion ends the test early. The text table is
    // not put back: a test that looks up texts loads its own first.
    ~LocalizeTest() override {
        Localize::SetDesktop(false);
        Localize::SetLocalizeKey("");
        InitLocalize::SetLanguageOverride("");
    }
};

// A desktop says "click" where a phone says "tap": a key's desktop text comes first there.
TEST_F(LocalizeTest, ADesktopReadsTheDesktopTextWhereThereIsOne) {
    // The desktop text sits under the same key with _DESKTOP added. OTHER has no such line, so a
    // desktop falls back to the plain key.
    Localize::LoadFromText(
        "KEY,JAPANESE,ENGLISH\n"
        "HINT,タップ,Tap a cell\n"
        "HINT_DESKTOP,クリック,Click a cell\n"
        "OTHER,ほか,Other\n");
    Localize::SetLocalizeKey("ENGLISH");
    EXPECT_EQ(Localize::Get("HINT"), "Tap a cell");
    Localize::SetDesktop(true);
    EXPECT_EQ(Localize::Get("HINT"), "Click a cell");
    EXPECT_EQ(Localize::Get("OTHER"), "Other") << "one text for both";
    // The decision rests on the platform's name alone, so a browser build reads the phone's texts
    // even on a desktop computer.
    const std::pair<const char*, bool> platforms[] = {
        {"Linux", true}, {"Windows", true}, {"Mac OS X", true}, {"Android", false}, {"iOS", false}, {"Emscripten", false}};
    for (const auto& [name, desktop] : platforms) {
        EXPECT_EQ(Localize::IsDesktopPlatform(name), desktop) << name;
    }
}

TEST_F(LocalizeTest, CellsReadWithCommasAndLineBreaks) {
    // Commas split cells and line breaks end rows, so a text writes them as >> and as a backslash
    // with an n. Thus x>>\ny reads as x, a comma, a line break and y, and the space after >> in
    // the first row is kept.
    Localize::LoadFromText(
        "KEY,JAPANESE,ENGLISH\n"
        "A,あ,one>> two\n"
        "B,い,first\\nsecond\n"
        "C,う,x>>\\ny\n"
        "D,え\n");
    Localize::SetLocalizeKey("ENGLISH");
    EXPECT_EQ(Localize::Get("A"), "one, two");
    EXPECT_EQ(Localize::Get("B"), "first\nsecond");
    EXPECT_EQ(Localize::Get("C"), "x,\ny");
    EXPECT_EQ(Localize::Get("D"), "D") << "a line without this language's cell";
    EXPECT_EQ(Localize::Get("MISSING"), "MISSING");
    Localize::SetLocalizeKey("JAPANESE");
    EXPECT_EQ(Localize::Get("D"), "え");
    Localize::SetLocalizeKey("");
    EXPECT_EQ(Localize::Get("A"), "A") << "no language chosen yet";
}

TEST_F(LocalizeTest, CarriageReturnsAndLineFeedsReadTheSame) {
    // A carriage return left in place would stick to the last cell of each line, and to the
    // header's ENGLISH, which would then match no language.
    Localize::LoadFromText("KEY,ENGLISH\r\nA,one\r\nB,two\r\n");
    Localize::SetLocalizeKey("ENGLISH");
    EXPECT_EQ(Localize::Get("A"), "one");
    EXPECT_EQ(Localize::Get("B"), "two");
}

TEST_F(LocalizeTest, ARepeatedKeyKeepsOnlyTheLaterLine) {
    // The later line replaces the earlier one whole and is not merged with it: its Japanese cell
    // is present but empty, so the lookup gives an empty text and not あ. Only a cell that is
    // missing altogether falls back to the key.
    Localize::LoadFromText("KEY,JAPANESE,ENGLISH\nA,あ,one\nA,,again\n");
    Localize::SetLocalizeKey("ENGLISH");
    EXPECT_EQ(Localize::Get("A"), "again");
    Localize::SetLocalizeKey("JAPANESE");
    EXPECT_EQ(Localize::Get("A"), "");
    Localize::LoadFromText("KEY,JAPANESE,ENGLISH\nA,あ,one\nA\n");
    EXPECT_EQ(Localize::Get("A"), "A") << "the later line has no texts at all";
}

TEST_F(LocalizeTest, TheLanguageComesFromTheDeviceAndAnyChineseIsChinese) {
    // Only the part before the first - or _ decides, so script and region are ignored. A language
    // without a column of its own, or no language at all, gives English.
    const std::pair<const char*, const char*> cases[] = {
        {"ja", "JAPANESE"}, {"ja-JP", "JAPANESE"}, {"ko_KR", "KOREAN"}, {"zh", "CHINESE"},
        {"zh-Hans", "CHINESE"}, {"zh-Hant-TW", "CHINESE"}, {"zh-CN", "CHINESE"}, {"en-US", "ENGLISH"},
        {"fr", "ENGLISH"}, {"", "ENGLISH"},
    };
    for (const auto& [system, key] : cases) {
        EXPECT_EQ(InitLocalize::LanguageKeyFor(system), key) << system;
    }
}

TEST_F(LocalizeTest, TheShippedTableAndFontsFollowTheChosenLanguage) {
    testing_support::GameFixture game;
    auto platform = std::make_shared<engine::RecordingPlatform>();
    platform->language = "ko-KR";
    // Installed before BootInto, because the boot is what turns the device's language into a key,
    // a table and a font.
    engine::Platform::Install(platform);
    game.BootInto("TitleScene", "", 0);
    EXPECT_EQ(Localize::GetLocalizeKey(), "KOREAN");
    EXPECT_EQ(Localize::Get("MSG_YES"), "예");
    EXPECT_NE(Localize::GetLocalizeFont().find("ko.otf"), std::string::npos);
    EXPECT_EQ(game.engine().targetFrameRate(), 60);
    // The platform still says ko-KR, so the Japanese texts after the second boot can come only
    // from the override.
    InitLocalize::SetLanguageOverride("ja");  // the command line's choice wins
    game.BootInto("TitleScene", "", 0);
    EXPECT_EQ(Localize::Get("MSG_YES"), "はい");
    EXPECT_NE(engine::Fonts::Current().find("ja.otf"), std::string::npos);
}

}  // namespace

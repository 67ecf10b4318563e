// Platform services: the culture-independent date text, the haptics switch, and the command line.

#include <gtest/gtest.h>

#include "engine/platform/LocalTime.h"
#include "engine/platform/Platform.h"
#include "frame/CommandLine.h"

namespace {

using namespace engine;

TEST(LocalTime, TheRecordFormReadsBackToTheSameMoment) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 23;
    local.tm_hour = 7;
    local.tm_min = 5;
    local.tm_sec = 9;
    const auto time = LocalTime::FromLocal(local);
    EXPECT_EQ(LocalTime::Format(time), "2026-12-23 07:05:09");
    EXPECT_EQ(LocalTime::Parse("2026-12-23 07:05:09"), time);
    EXPECT_EQ(LocalTime::Format(LocalTime::LocalMidnight(time)), "2026-12-23 00:00:00");
    for (const char* bad : {"", "2026-12-23", "2026/12/23 07:05:09", "2026-13-01 00:00:00", "2026-02-30 00:00:00",
                            "12/23/2026 7:05:09 AM", "2026-12-23 24:00:00"}) {
        EXPECT_FALSE(LocalTime::Parse(bad)) << bad;
    }
}

TEST(Haptics, TheGlobalSwitchSilencesEveryPattern) {
    auto platform = std::make_shared<RecordingPlatform>();
    Platform::Install(platform);
    Haptics::SetEnabled(true);
    Haptics::Play(HapticPattern::MediumImpact);
    Haptics::SetEnabled(false);
    Haptics::Play(HapticPattern::Success);
    Haptics::SetEnabled(true);
    EXPECT_EQ(platform->haptics, (std::vector<HapticPattern>{HapticPattern::MediumImpact}));
    Platform::Install(nullptr);
}

TEST(CommandLine, ReadsTheOptionsAndRefusesWhatDoesNotFit) {
    const auto line = CommandLine::Parse({"--headless", "--frames", "120", "--screenshot", "out.png", "--size",
                                          "1280x720", "--lang", "ko", "--data-dir", "/tmp/d", "--crest", "k001",
                                          "--stage", "7", "--input", "in.jsonl"});
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.frames, 120);
    EXPECT_EQ(line.screenshot, "out.png");
    EXPECT_EQ(line.width, 1280);
    EXPECT_EQ(line.height, 720);
    EXPECT_EQ(line.language, "ko");
    EXPECT_EQ(line.crest, "k001");
    EXPECT_EQ(line.stage, 7);
    EXPECT_EQ(line.inputScript, "in.jsonl");
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--headless"}, "--headless needs --frames N"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        {{"--headless", "--frames", "ten"}, "--frames needs a whole number from 1 to 10000000, not \"ten\""},
        {{"--lang", "fr"}, "--lang must be ja, en, zh or ko, not \"fr\""},
        {{"--size", "big"}, "--size must be WIDTHxHEIGHT, such as 1280x720"},
        {{"--stage", "25", "--crest", "k"}, "--stage needs a whole number from 0 to 24, not \"25\""},
        {{"--crest", "k001"}, "--crest and --stage go together"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
    };
    for (const auto& c : cases) {
        try {
            CommandLine::Parse(c.arguments);
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace

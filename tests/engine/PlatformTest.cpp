// Platform services: the culture-independent date text and the haptics switch.

#include <gtest/gtest.h>

#include "engine/platform/LocalTime.h"
#include "engine/platform/Platform.h"

namespace {

using namespace engine;

// Checks that local times survive a round trip through their fixed text form and that malformed
// text is rejected, then that the haptics switch keeps patterns from reaching the installed
// platform.
TEST(LocalTime, TheRecordFormReadsBackToTheSameMoment) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so month 11 is December.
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
    // Covers missing parts, wrong separators or order, and well-formed text naming a moment that
    // does not exist, such as 30 February.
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
    // The installed platform is global, so it is removed to keep later tests from using this
    // recorder.
    Platform::Install(nullptr);
}

}  // namespace

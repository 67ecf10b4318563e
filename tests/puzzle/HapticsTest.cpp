// Haptic feedback: a click on each move and change, a success pulse for a solved line, and the
// second of silence after it.

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "puzzle/PuzzleFixture.h"

namespace {

using engine::HapticPattern;

class HapticsTest : public ::testing::Test, public PuzzleFixture {
public:
    HapticsTest() : PuzzleFixture({Rows()}) {}
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows(20, std::string(20, '#'));
        rows[0] = "#...................";
        rows[1] = "#...................";
        return rows;
    }
    std::size_t Count(HapticPattern pattern) const {
        return static_cast<std::size_t>(
            std::count(platformHaptics().begin(), platformHaptics().end(), pattern));
    }
    const std::vector<HapticPattern>& platformHaptics() const {
        return const_cast<HapticsTest*>(this)->platform().haptics;
    }
};

TEST_F(HapticsTest, MovesAndChangesClickAndABlockedMoveDoesNot) {
    Open(0);
    engine::Haptics::SetEnabled(true);  // as the vibrate setting would
    platform().haptics.clear();
    Tap("Up");  // row 0 already: the cursor stays and refocuses without a click
    EXPECT_EQ(cursor()._pos, (CellPosition{0, 0}));
    EXPECT_EQ(Count(HapticPattern::MediumImpact), 0u);
    Tap("Right");
    EXPECT_EQ(Count(HapticPattern::MediumImpact), 1u);
    Tap("X");
    EXPECT_EQ(Count(HapticPattern::MediumImpact), 2u);
}

TEST_F(HapticsTest, ClicksAreSilentForASecondAfterASolvedLine) {
    Open(0);
    engine::Haptics::SetEnabled(true);
    Tap("Z");  // (0, 0) completes row 0 ("1")
    ASSERT_EQ(Count(HapticPattern::Success), 1u);
    platform().haptics.clear();
    Step(24);  // 0.4 s after the solve
    MoveTo(0, 1);
    Tap("Z");  // row 1 solved 0.5 s after the first: its own second starts
    EXPECT_EQ(Count(HapticPattern::Success), 1u);
    EXPECT_EQ(Count(HapticPattern::MediumImpact), 0u);
    Step(32);  // past a second after the first solve, half a second after the second
    Tap("Right");
    EXPECT_EQ(Count(HapticPattern::MediumImpact), 1u) << "the first timer to end lifts the silence";
}

TEST_F(HapticsTest, TheSettingSwitchesHapticsOff) {
    Open(0);  // the fresh settings have vibration off
    platform().haptics.clear();
    Tap("Right");
    Tap("Z");
    EXPECT_TRUE(platform().haptics.empty());
    engine::Haptics::SetEnabled(true);
}

}  // namespace

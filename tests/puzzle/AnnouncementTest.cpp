// What a screen reader is told: the cell the cursor comes to, with its row's and column's hints;
// the screen a scene shows; and whether the display stays on.

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "puzzle/PuzzleFixture.h"
#include "scenes/GameScenes.h"
#include "shell/Localize.h"

namespace {

// Row 0 holds runs of 2 and 1; column 0 a run of 1, column 3 a run of 2 (rows 0 and 1).
std::vector<std::string> Picture() {
    std::vector<std::string> rows(20, std::string(20, '.'));
    rows[0] = "##.#................";
    rows[1] = "...#................";
    return rows;
}

class Announcements : public ::testing::Test, public PuzzleFixture {
public:
    Announcements() : PuzzleFixture({Picture()}) {
        engine::Platform::Install(platform);
        Localize::SetLocalizeKey(Localize::EN);
    }
    std::string Last() const { return platform->announced.empty() ? "" : platform->announced.back(); }

    std::shared_ptr<engine::RecordingPlatform> platform = std::make_shared<engine::RecordingPlatform>();
};

TEST_F(Announcements, TheCursorsCellIsToldWithItsRowAndColumnHints) {
    Open(0);
    const struct {
        int x, y;
        const char* told;
    } cases[] = {
        {3, 0, "Row 1, column 4: empty. Row hints 2 1. Column hints 2."},
        {0, 0, "Row 1, column 1: empty. Row hints 2 1. Column hints 1."},
        {3, 1, "Row 2, column 4: empty. Row hints 1. Column hints 2."},
        {5, 7, "Row 8, column 6: crossed. Row hints 0. Column hints 0."},  // a line without runs is crossed
    };
    for (const auto& c : cases) {
        MoveTo(c.x, c.y);
        EXPECT_EQ(Last(), c.told);
    }
    MoveTo(0, 0);
    Key("Z", true);  // fill where the cursor is, then step off and back
    Step();
    Key("Z", false);
    Step();
    MoveTo(0, 1);
    MoveTo(0, 0);
    EXPECT_EQ(Last(), "Row 1, column 1: filled. Row hints 2 1. Column hints 1.");
}

TEST_F(Announcements, EachScreenIsNamedAndOnlyAPuzzleKeepsTheDisplayOn) {
    Open(0);  // the game's texts read
    const struct {
        const char* scene;
        bool home, keptOn;
        const char* told;
    } cases[] = {
        {"TitleScene", true, false, "Title"},
        {"Collection", false, false, "Crests"},
        {"StageScene", false, false, "The crest's stages"},
        {"PazzleScene", false, true, "Puzzle"},
        {"StageScene", false, false, "The crest's stages"},
    };
    for (const auto& c : cases) {
        scenes::ScreenShown(c.scene);
        ASSERT_FALSE(platform->screens.empty());
        EXPECT_EQ(platform->screens.back(), std::make_pair(std::string(c.scene), c.home));
        EXPECT_EQ(platform->screenKeptOn, c.keptOn) << c.scene;
        EXPECT_EQ(Last(), c.told);
    }
}

}  // namespace

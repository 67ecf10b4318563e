// The puzzle's views as the player sees them: the layout by the largest hint count, hint colours
// and strikethroughs, the re-evaluation that consumes a transition, and the flash timings.

#include <gtest/gtest.h>

#include "records/Parameters.h"

#include "puzzle/StartPazzle.h"
#include "puzzle/PuzzleFixture.h"
#include "shell/UiColors.h"

#include <cmath>

namespace {

TEST(Layout, TheHintCountSetsHintAndTileSizes) {
    struct Case {
        int count;
        float hint, tile, grid, band;
    };
    const Case cases[] = {
        {1, 26.9f, 28.9f, 578, 42}, {2, 25.8f, 27.8f, 556, 64}, {3, 24.7f, 26.7f, 534, 86},
        {4, 23.7f, 25.7f, 514, 106}, {5, 22.8f, 24.8f, 496, 124}, {6, 21.9f, 23.9f, 478, 142},
        {7, 21.1f, 23.1f, 462, 158}, {8, 20.4f, 22.4f, 448, 172}, {9, 19.7f, 21.7f, 434, 186},
        {10, 19.1f, 21.1f, 422, 198}, {0, 19.1f, 21.1f, 422, 198}, {11, 19.1f, 21.1f, 422, 198},
    };
    for (const auto& c : cases) {
        const float hint = StartPazzle::GetHintSize(c.count);
        const float tile = hint + CO::DIFF_HINT_TILE_SIZE;
        EXPECT_FLOAT_EQ(hint, c.hint) << c.count;
        EXPECT_NEAR(20 * tile, c.grid, 1e-3) << c.count;
        EXPECT_NEAR(CO::PAZZLE_AREA_SIZE - 20 * tile, c.band, 1e-3) << c.count;
    }
}

std::vector<std::string> Rows(std::vector<std::pair<int, std::string>> given) {
    std::vector<std::string> rows(20, std::string(20, '.'));
    for (auto& [y, row] : given) {
        rows[static_cast<size_t>(y)] = row;
    }
    return rows;
}

TEST(LayoutInScene, ALineOfTenNumbersGivesTheSmallestTiles) {
    PuzzleFixture game({Rows({{0, "#.#.#.#.#.#.#.#.#.#."}}), Rows({{3, "####"}})});
    game.Open(0);
    EXPECT_FLOAT_EQ(game.scene().Get(Param::Tilesize), 21.1f);
    EXPECT_NEAR(game.tiles().rect().sizeDelta().x, 422, 1e-3);
    EXPECT_NEAR(game.rows().rect().sizeDelta().x, 198, 1e-3);
    EXPECT_EQ(game.scene().Get(Param::ClearStageId), 0);
    EXPECT_FALSE(game.scene().Get(Param::IsStageClear));
    game.Open(1);
    EXPECT_FLOAT_EQ(game.scene().Get(Param::Tilesize), 28.9f);
    EXPECT_NEAR(game.columns().rect().sizeDelta().y, 42, 1e-3);
    EXPECT_EQ(game.scene().Get(Param::ClearStageId), 1);
}

class HintColours : public ::testing::Test, public PuzzleFixture {
public:
    // Row 0 has three numbers (2 1 1); row 1 is empty, so its 0 starts satisfied.
    HintColours() : PuzzleFixture({Rows({{0, "##.#.#.............."}, {2, "#..................."}})}) {}
};

TEST_F(HintColours, SolvedNumbersAreGreyAndStruckUnsolvedOnesFollowTheFocus) {
    Open(0);
    const HintProController& focused = rows().line(0).hint(0);
    const HintProController& other = rows().line(2).hint(0);
    const HintProController& zero = rows().line(1).hint(0);
    EXPECT_EQ(focused.labelColor(), CO::COLOR_UNSOLVED_FOCUS);
    EXPECT_EQ(other.labelColor(), CO::COLOR_UNSOLVED_UNFOCUS);
    EXPECT_EQ(zero.labelColor(), CO::COLOR_SOLVED);
    EXPECT_TRUE(zero.struckThrough());
    EXPECT_FALSE(focused.struckThrough());
    EXPECT_EQ(rows().line(0).hints().size(), 3u);
    MoveTo(0, 1);  // the zero row takes the focus: it stays grey, a grey that reads on the focused band
    EXPECT_EQ(rows().line(1).hint(0).labelColor(), CO::COLOR_SOLVED_FOCUS);
    EXPECT_EQ(rows().line(0).hint(0).labelColor(), CO::COLOR_UNSOLVED_UNFOCUS);
}

// The contrast ratio of two colours, as the web's accessibility guidelines define it.
double Contrast(engine::Color a, engine::Color b) {
    auto luminance = [](engine::Color c) {
        auto channel = [](float v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(HintContrast, EveryNumberReadsOnItsBandAtFourAndAHalfToOne) {
    struct Case {
        const char* what;
        engine::Color text, band;
    };
    const Case cases[] = {
        {"satisfied", CO::COLOR_SOLVED, ui_colors::kPaperDark},
        {"satisfied, focused", CO::COLOR_SOLVED_FOCUS, ui_colors::kIndigo},
        {"unsatisfied", CO::COLOR_UNSOLVED_UNFOCUS, ui_colors::kPaperDark},
        {"unsatisfied, focused", CO::COLOR_UNSOLVED_FOCUS, ui_colors::kIndigo},
    };
    for (const auto& c : cases) {
        EXPECT_GE(Contrast(c.text, c.band), 4.5) << c.what;
    }
}

TEST_F(HintColours, AReevaluationWithoutAChangeReportsNoChange) {
    Open(0);
    MoveTo(0, 2);
    Tap("Z");  // row 2 is now satisfied; its watcher consumed the transition
    EXPECT_TRUE(rows().line(2).hint(0).solved());
    EXPECT_EQ(rows().ChangeStreaks(2), StreakItem::SolvedState::Nochange);
    EXPECT_EQ(rows().ChangeStreaks(2), StreakItem::SolvedState::Nochange);
    Tap("Z");  // and cleared again
    EXPECT_FALSE(rows().line(2).hint(0).solved());
    EXPECT_FALSE(rows().line(2).animating()) << "a line that turns unsolved loses its flash";
}

class RowFlash : public ::testing::Test, public PuzzleFixture {
public:
    // Row 0 is full; row 10 keeps the puzzle from being won.
    RowFlash() : PuzzleFixture({Rows({{0, std::string(20, '#')}, {10, "...................#"}})}) {}
};

TEST_F(RowFlash, ASolvedRowFlashesOutwardsFromTheCursor) {
    Open(0);
    for (int x = 0; x < 20; ++x) {
        if (x != 5) {
            MoveTo(x, 0);
            Tap("Z");
        }
    }
    MoveTo(5, 0);
    Step(40);  // earlier flashes are over
    Key("Z", true);
    Step();  // the row is solved in this frame: its flash has run 1/60 s
    Key("Z", false);
    auto tile = [&](int x) { return tiles().tile(x, 0).flashAlpha(); };
    auto line = [&] { return rows().line(0).flashAlpha(); };
    EXPECT_GT(tile(5), 0);
    Step(4);  // 5/60 s
    EXPECT_EQ(tile(0), 0);
    EXPECT_GT(tile(4), 0);
    Step(2);  // 7/60 s: past tile 0's 0.10 s, before the hint line's 0.12 s
    EXPECT_GT(tile(0), 0);
    EXPECT_EQ(line(), 0);
    Step(1);
    EXPECT_GT(line(), 0);
    Step(8);  // 16/60 s
    EXPECT_EQ(tile(19), 0);
    Step(2);  // 18/60 s: past tile 19's 0.28 s
    EXPECT_GT(tile(19), 0);
    Step(60);
    EXPECT_EQ(tile(19), 0);
    EXPECT_FALSE(tiles().tile(19, 0).animating()) << "a finished flash leaves nothing running";
}

}  // namespace

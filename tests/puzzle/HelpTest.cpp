// The hint and the check on the puzzle screen: the keys, what they mark and say, the penalties and
// the stage record's count of hints.

#include <gtest/gtest.h>

#include "engine/platform/Analytics.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"
#include "puzzle/CellMarks.h"
#include "puzzle/PuzzleFixture.h"
#include "puzzle/PuzzleHelp.h"
#include "records/SettingData.h"
#include "records/StageRecords.h"

namespace {

// Row 0 is full; the rest holds one cell a row on the diagonal.
std::vector<std::string> Picture() {
    std::vector<std::string> rows(20, std::string(20, '.'));
    rows[0] = std::string(20, '#');
    for (int y = 1; y < 20; ++y) rows[static_cast<size_t>(y)][static_cast<size_t>(y)] = '#';
    return rows;
}

class HelpTest : public ::testing::Test, public PuzzleFixture {
public:
    // Without automatic crosses, so that each case's wrong cells are only those it makes.
    HelpTest() : PuzzleFixture({Picture()}) {
        engine::Analytics::Install(analytics);
        SettingData settings = *SettingData::LoadSettingData();
        settings.autoFill = false;
        SettingData::SaveSettingData(settings);
        Open(0);
    }
    ~HelpTest() override { engine::Analytics::Install(nullptr); }
    PuzzleHelp& help() { return *engine::Engine::Current().FindComponent<PuzzleHelp>(); }
    // The cells a hint framed, and those covered as wrong.
    static const std::vector<CellPosition>& Marks(const char* name) {
        return engine::Engine::Current().Find(name)->GetComponent<CellMarks>()->shown();
    }
    const std::vector<CellPosition>& marked() { return Marks("HintMarks"); }
    const std::vector<CellPosition>& wrong() { return Marks("WrongMarks"); }
    int seconds() {
        const std::string shown = engine::Engine::Current().Find("PlayTime")->GetComponent<engine::Text>()->text();
        const std::size_t colon = shown.find(':');
        return std::stoi(shown.substr(0, colon)) * 60 + std::stoi(shown.substr(colon + 1));
    }
    std::shared_ptr<engine::RecordingAnalytics> analytics = std::make_shared<engine::RecordingAnalytics>();
};

TEST_F(HelpTest, TheHintNamesTheLineMarksExactlyTheCellsItDecidesAndAddsAPenalty) {
    Tap("H");
    Step();
    EXPECT_EQ(help().said(), "Row 1: every way its numbers fit fills the marked cells");
    std::vector<CellPosition> row0;
    for (int x = 0; x < 20; ++x) row0.push_back({x, 0});
    EXPECT_EQ(marked(), row0);
    EXPECT_EQ(cursor()._pos, (CellPosition{0, 0}));
    EXPECT_EQ(seconds(), 10);
    ASSERT_FALSE(analytics->reports.empty());
    EXPECT_EQ(analytics->reports.back().event, "hint");
    EXPECT_EQ(analytics->reports.back().params,
              (engine::AnalyticsParams{{"line", std::string("row 1")}, {"cells", 20LL}}));
    EXPECT_EQ(Shown()[0], std::string(20, '.')) << "a line hint changes no cell";
}

// A second hint goes on from what the first told: another line, though the player has not filled
// the first one's cells; its marks are exactly what line logic decides given the first's.
TEST_F(HelpTest, TwoHintsInARowNameTwoLinesAndMarkWhatEachDecides) {
    Tap("H");
    ASSERT_EQ(help().said(), "Row 1: every way its numbers fit fills the marked cells");
    Tap("H");
    EXPECT_EQ(help().said(), "Column 1: no way its numbers fit reaches the marked cells");
    std::vector<CellPosition> column0;
    for (int y = 1; y < 20; ++y) column0.push_back({0, y});
    EXPECT_EQ(marked(), column0) << "below the first row's cell, told by the first hint";
    EXPECT_EQ(Shown()[0], std::string(20, '.')) << "the first hint's cells are still undecided";
}

TEST_F(HelpTest, AHintsMarksStayUntilTheirCellsChangeOrTheNextHint) {
    Tap("H");
    ASSERT_EQ(marked().size(), 20u);
    Step(60 * 10);
    EXPECT_EQ(marked().size(), 20u) << "no timer takes them";
    MoveTo(3, 0);
    Tap("Z");
    EXPECT_EQ(marked().size(), 19u);
    EXPECT_EQ(std::count(marked().begin(), marked().end(), CellPosition{3, 0}), 0);
    Tap("Backspace");
    EXPECT_EQ(marked().size(), 19u) << "a mark taken off stays off";
}

// The keys say what they cost before they are used, and it is what the time then gains.
TEST_F(HelpTest, TheKeysShowTheirNextCostWhichIsWhatTheTimeGains) {
    const auto cost = [](const char* key) {
        return engine::Engine::Current().Find(key)->FindChild("Cost")->GetComponent<engine::Text>()->text();
    };
    int before = seconds();
    for (const char* key : {"H", "C", "H"}) {
        const std::string shown = cost(std::string(key) == "H" ? "HintButton" : "CheckButton");
        ASSERT_EQ(shown, cost("CheckButton")) << "one sequence for both";
        const int added = std::stoi(shown.substr(1));
        Tap(key);
        Step();
        EXPECT_EQ(seconds() - before, added) << key << " cost " << shown;
        before = seconds();
    }
    EXPECT_EQ(cost("HintButton"), "+80 s");
}

TEST_F(HelpTest, AMistakeShownAtOnceIsMarkedWhereItWasPlacedAndItsCostSaid) {
    SettingData settings = *SettingData::LoadSettingData();
    settings.showMistakes = true;
    SettingData::SaveSettingData(settings);
    Restart();
    Open(0);
    MoveTo(6, 2);  // empty in the picture
    Tap("Z");
    EXPECT_EQ(Shown()[2][6], 'x');
    EXPECT_EQ(wrong(), (std::vector<CellPosition>{{6, 2}}));
    EXPECT_EQ(help().said(), "That cell is empty: it is crossed (+10 s)");
    EXPECT_EQ(seconds(), 10);
    MoveTo(1, 1);
    Tap("Z");
    EXPECT_EQ(Shown()[1][1], '#') << "a right box stays a box, and costs nothing";
    EXPECT_EQ(seconds(), 10);
}

TEST_F(HelpTest, AWrongCellIsPointedAtBeforeAnyLineTheOneNearestTheCursor) {
    MoveTo(5, 3);
    Tap("Z");  // (5, 3) and (8, 12) are empty in the picture
    MoveTo(8, 12);
    Tap("Z");
    MoveTo(7, 2);
    Tap("H");
    Step();
    EXPECT_EQ(help().said(), "The marked cell is wrong");
    EXPECT_EQ(wrong(), (std::vector<CellPosition>{{5, 3}}));
    EXPECT_EQ(cursor()._pos, (CellPosition{5, 3}));
    EXPECT_EQ(analytics->reports.back().params, (engine::AnalyticsParams{{"line", std::string("wrong")}, {"cells", 1LL}}));
}

TEST_F(HelpTest, TheCheckCountsTheWrongCellsAndEachCheckIsAPenalty) {
    const struct {
        std::vector<std::pair<CellPosition, const char*>> moves;  // a cell and the key that marks it
        const char* said;
        long long wrong;
    } cases[] = {
        {{}, "No mistakes so far", 0},
        {{{{3, 0}, "X"}}, "1 cell is wrong", 1},  // a cross on a filled cell
        {{{{6, 2}, "Z"}}, "2 cells are wrong", 2},  // and a box on an empty one
        {{{{1, 1}, "Z"}}, "2 cells are wrong", 2},  // a right box is not wrong
    };
    for (const auto& c : cases) {
        for (const auto& [cell, key] : c.moves) {
            MoveTo(cell.x, cell.y);
            Tap(key);
        }
        Tap("C");
        Step();
        EXPECT_EQ(help().said(), c.said);
        EXPECT_EQ(static_cast<long long>(wrong().size()), c.wrong);
        if (c.wrong == 2) {
            EXPECT_EQ(wrong(), (std::vector<CellPosition>{{3, 0}, {6, 2}})) << "exactly those";
        }
        EXPECT_EQ(analytics->reports.back().params, (engine::AnalyticsParams{{"wrong", c.wrong}}));
    }
    EXPECT_GE(seconds(), 10 + 20 + 40 + 80) << "penalties of 10, 20, 40 and 80 s";
    EXPECT_LT(seconds(), 10 + 20 + 40 + 80 + 5);
    Step(60 * 4);
    EXPECT_TRUE(wrong().empty()) << "the marks go after a while";
}

TEST_F(HelpTest, YTappedUndoesYHeldHintsAndTheRecordCountsTheHints) {
    MoveTo(1, 1);
    Tap("Z");
    ASSERT_EQ(Shown()[1][1], '#');
    Tap("Pad Y");
    EXPECT_EQ(Shown()[1][1], '.') << "a tap of Y takes the action back";
    Key("Pad Y", true);
    Step(static_cast<int>(60 * 0.6f));
    Key("Pad Y", false);
    Step();
    EXPECT_FALSE(help().said().empty()) << "held, Y gives a hint";
    Tap("H");
    // Solve the rest: the stage's record holds two hints.
    for (int x = 0; x < 20; ++x) {
        MoveTo(x, 0);
        Tap("Z");
    }
    for (int y = 1; y < 20; ++y) {
        MoveTo(y, y);
        Tap("Z");
    }
    Step(5);
    const auto record = StageRecords::Load().Find("t001", 0);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->hints, 2);
}

}  // namespace

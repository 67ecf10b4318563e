// The puzzle's graphs: a held direction repeats, a held action key paints, the back key restores,
// the retire question, leaving and coming back, and the clear through to the saved place.

#include <gtest/gtest.h>

#include "engine/input/InputScript.h"
#include "frame/PositionData.h"
#include "model/LevelLoader.h"
#include "puzzle/PuzzleFixture.h"
#include "engine/ui/Selectable.h"
#include "shell/DialogHandler.h"

namespace {

// No row or column is empty, so no line starts crossed: row 0 holds five cells, rows 1 to 9 the
// first cell and one on the diagonal, rows 10 to 19 one on the diagonal.
std::vector<std::string> Picture() {
    std::vector<std::string> rows(20, std::string(20, '.'));
    rows[0] = "#####...............";
    for (int y = 1; y < 20; ++y) {
        rows[static_cast<size_t>(y)][static_cast<size_t>(y)] = '#';
        if (y < 10) {
            rows[static_cast<size_t>(y)][0] = '#';
        }
    }
    return rows;
}

class FlowTest : public ::testing::Test, public PuzzleFixture {
public:
    FlowTest() : PuzzleFixture({Picture()}) { Open(0); }
};

TEST_F(FlowTest, AHeldDirectionMovesOnceThenRepeatsAfterAPause) {
    Key("Right", true);
    std::vector<int> xs;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        xs.push_back(cursor()._pos.x);
    }
    Key("Right", false);
    Step();
    // Once at the press; 0.3 s later (18 frames) again; then every 0.07 s (5 frames).
    EXPECT_EQ(xs[0], 1);
    EXPECT_EQ(xs[16], 1);
    EXPECT_EQ(xs[18], 2);
    EXPECT_EQ(xs[22], 2);
    EXPECT_EQ(xs[23], 3);
    EXPECT_EQ(xs[28], 4);
    EXPECT_EQ(xs[38], 6);
    const int stopped = cursor()._pos.x;
    Step(30);
    EXPECT_EQ(cursor()._pos.x, stopped);
}

TEST_F(FlowTest, HoldingTheActionKeyPaintsOnlyTheCellsThatHeldTheFirstCellsState) {
    MoveTo(0, 2);
    Tap("X");  // a cross in the path
    MoveTo(0, 0);
    Key("Z", true);
    Step();
    for (int i = 0; i < 5; ++i) {
        Tap("Down");
    }
    Key("Z", false);
    Step();
    const auto shown = Shown();
    for (int y : {0, 1, 3, 4, 5}) {
        EXPECT_EQ(shown[static_cast<size_t>(y)][0], '#') << y;
    }
    EXPECT_EQ(shown[2][0], 'x') << "a crossed cell is left alone";
    MoveTo(0, 0);
    Tap("Z");  // a press on a filled cell clears it, and erases when painting
    EXPECT_EQ(Shown()[0][0], '.');
}

TEST_F(FlowTest, TheBackKeyTakesBackTheLastActionAndIsOffWithNothingToTakeBack) {
    auto* back = engine::Engine::Current().Find("BackButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(back->interactable()) << "a fresh puzzle has nothing to take back";
    MoveTo(3, 3);
    Tap("Z");
    MoveTo(3, 5);
    Tap("X");
    EXPECT_TRUE(back->interactable());
    Tap("Backspace");
    EXPECT_EQ(Shown()[5][3], '.');
    EXPECT_EQ(Shown()[3][3], '#');
    Tap("Backspace");
    EXPECT_EQ(Shown()[3][3], '.');
    EXPECT_FALSE(back->interactable());
}

TEST_F(FlowTest, RetiringAsksFirstAndOnlyYesDeletesThePuzzle) {
    Tap("Z");
    ASSERT_TRUE(store().HasKey(CO::KEY_PAZZLE_PREFS));
    Tap("Escape");
    ASSERT_EQ(DialogHandler::OpenCount(), 1);
    Tap("Right");  // the keys do not move the cursor under the question
    EXPECT_EQ(cursor()._pos.x, 0);
    Tap("X");  // no
    EXPECT_EQ(DialogHandler::OpenCount(), 0);
    EXPECT_EQ(CurrentScene(), "PazzleScene");
    EXPECT_TRUE(store().HasKey(CO::KEY_PAZZLE_PREFS));
    Tap("Right");
    EXPECT_EQ(cursor()._pos.x, 1) << "the keys work again";

    Tap("Escape");
    Tap("Return");  // yes
    Step();
    EXPECT_EQ(CurrentScene(), "StageScene");
    EXPECT_FALSE(store().HasKey(CO::KEY_PAZZLE_PREFS));
    const auto place = PositionData::LoadPositionData();
    EXPECT_EQ(place->sceneName, "StageScene");
    EXPECT_FALSE(place->isStageClear);
}

TEST_F(FlowTest, TappingTheQuestionsBackdropAnswersNo) {
    Tap("Escape");
    ASSERT_EQ(DialogHandler::OpenCount(), 1);
    engine::PointerEvent tap;
    tap.position = {30, 30};  // on the backdrop, far from the panel
    for (const auto kind : {engine::PointerEvent::Kind::Down, engine::PointerEvent::Kind::Up}) {
        tap.kind = kind;
        engine().input().Queue(tap);
        Step();
    }
    Step();
    EXPECT_EQ(DialogHandler::OpenCount(), 0);
    EXPECT_EQ(CurrentScene(), "PazzleScene");
    Tap("Right");
    EXPECT_EQ(cursor()._pos.x, 1) << "the flow went on as after no";
}

TEST_F(FlowTest, LeavingMidPuzzleAndComingBackShowsTheSameGridAndHistory) {
    MoveTo(2, 0);
    Tap("Z");
    MoveTo(2, 6);
    Tap("X");
    const auto before = Shown();
    Restart();
    Open(0);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(cursor()._pos, (CellPosition{0, 0}));
    Tap("Backspace");
    EXPECT_EQ(Shown()[6][2], '.');
    EXPECT_EQ(Shown()[0][2], '#');
}

TEST_F(FlowTest, SolvingTheStageRecordsTheClearAndGoesToTheCrest) {
    const auto picture = Picture();
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (picture[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' && Shown()[static_cast<size_t>(y)][static_cast<size_t>(x)] != '#') {
                MoveTo(x, y);
                Tap("Z");
            }
        }
    }
    EXPECT_EQ(CurrentScene(), "PazzleScene");
    for (int i = 0; i < 60 * 6 && CurrentScene() == "PazzleScene"; ++i) {
        Step();
    }
    EXPECT_EQ(CurrentScene(), "StageScene");
    const auto place = PositionData::LoadPositionData();
    EXPECT_TRUE(place->isStageClear);
    EXPECT_EQ(place->clearStageId, 0);
    EXPECT_EQ(place->kamonName, "t001");
}

}  // namespace

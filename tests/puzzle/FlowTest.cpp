// The puzzle's graphs: a held direction repeats, a held action key paints, the back key restores,
// the retire question, leaving and coming back, and the clear through to the saved place.

#include <gtest/gtest.h>

#include "engine/ui/Text.h"

#include "engine/platform/Clock.h"

#include <functional>

#include "engine/input/InputScript.h"
#include "engine/platform/Platform.h"
#include "records/PositionData.h"
#include "records/ProgressData.h"
#include "records/StateIO.h"
#include "model/LevelLoader.h"
#include "puzzle/PuzzleFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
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

// The time under the label: whole seconds of play, still while a question is open, stored when the
// puzzle is left and counted on when it is opened again.
TEST_F(FlowTest, TheTimeIsStillWhileAQuestionIsOpenAndGoesOnAfterLeavingAndComingBack) {
    auto clock = std::make_shared<engine::ManualClock>(engine::Clock::System()->Now());
    engine::Clock::Install(clock);
    const auto shown = [] { return engine::Engine::Current().Find("PlayTime")->GetComponent<engine::Text>()->text(); };
    Restart();
    Open(0);
    Tap("Z");  // a move: the puzzle is stored from here on
    clock->Advance(std::chrono::seconds(42));
    Step();
    EXPECT_EQ(shown(), "0:42");
    Tap("Escape");
    ASSERT_EQ(DialogHandler::OpenCount(), 1);
    clock->Advance(std::chrono::seconds(100));
    Step();
    EXPECT_EQ(shown(), "0:42") << "still while the question is open";
    Tap("Escape");
    Step(2);
    ASSERT_EQ(DialogHandler::OpenCount(), 0);
    clock->Advance(std::chrono::seconds(3));
    Step();
    EXPECT_EQ(shown(), "0:45");
    Restart();  // the game is closed here
    clock->Advance(std::chrono::hours(5));
    Open(0);
    EXPECT_EQ(shown(), "0:45") << "the time away does not count";
    clock->Advance(std::chrono::seconds(20));
    Step();
    EXPECT_EQ(shown(), "1:05");
    engine::Clock::Install(nullptr);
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
    Step(20);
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
    EXPECT_EQ(cursor()._pos, (CellPosition{2, 6})) << "the cursor is where the player left it";
    Tap("Backspace");
    EXPECT_EQ(Shown()[6][2], '.');
    EXPECT_EQ(Shown()[0][2], '#');
}

// Fills every cell of the picture but the last, then presses the key on the last one; returns with
// the key still down, in the frame after the one that won.
void SolveAllButReleaseTheLastKey(FlowTest& test) {
    const auto picture = Picture();
    std::vector<CellPosition> cells;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (picture[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#') {
                cells.push_back({x, y});
            }
        }
    }
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        test.MoveTo(cells[i].x, cells[i].y);
        test.Tap("Z");
    }
    test.MoveTo(cells.back().x, cells.back().y);
    test.Key("Z", true);
    test.Step();
}

TEST_F(FlowTest, SolvingTheStageRecordsTheClearAndGoesToTheCrest) {
    SolveAllButReleaseTheLastKey(*this);
    Key("Z", false);
    EXPECT_EQ(CurrentScene(), "PazzleScene");
    for (int i = 0; i < 60 * 6 && CurrentScene() == "PazzleScene"; ++i) {
        Step();
    }
    EXPECT_EQ(CurrentScene(), "StageScene");
    Step(60 * 3);  // the celebration
    const auto place = PositionData::LoadPositionData();
    EXPECT_EQ(place->kamonName, "t001");
    EXPECT_EQ(ProgressData::LoadProgressData()->Find("t001")->stageStates[0], StageState::Complete);
}

// Leaving a moment after the last cell (here: the app stops in the very frame) loses nothing: the
// place is already the crest with the clear pending, and the next start records it.
TEST_F(FlowTest, TheClearIsStoredInTheFrameItIsWon) {
    SolveAllButReleaseTheLastKey(*this);
    ASSERT_EQ(CurrentScene(), "PazzleScene");
    const auto place = PositionData::LoadPositionData();
    EXPECT_EQ(place->sceneName, "StageScene");
    EXPECT_TRUE(place->isStageClear);
    EXPECT_EQ(place->clearStageId, 0);
    Restart();
    engine().LoadSceneNow("TitleScene");
    Step(3);
    EXPECT_EQ(CurrentScene(), "StageScene");
    Step(60 * 3);  // the celebration
    const auto progress = ProgressData::LoadProgressData();
    ASSERT_NE(progress->Find("t001"), nullptr);
    EXPECT_EQ(progress->Find("t001")->stageStates[0], StageState::Complete) << "the map recorded the pending clear";
    EXPECT_FALSE(PositionData::LoadPositionData()->isStageClear) << "and the place no longer carries it";
}

// "New best" only when the stage has a time to beat and this one is lower: not on the first clear.
TEST_F(FlowTest, NewBestOnlyWhenAnEarlierTimeIsBeaten) {
    auto clock = std::make_shared<engine::ManualClock>(engine::Clock::System()->Now());
    engine::Clock::Install(clock);
    for (const auto& [seconds, best] : {std::pair{60, false}, std::pair{20, true}, std::pair{40, false}}) {
        StateIO::DeletePazzleData();  // the stage played afresh
        Restart();
        Open(0);
        clock->Advance(std::chrono::seconds(seconds));
        SolveAllButReleaseTheLastKey(*this);
        Key("Z", false);
        Step(2);
        const engine::GameObject* newBest = engine::Engine::Current().Find("NewBest");
        ASSERT_NE(newBest, nullptr);
        EXPECT_EQ(newBest->activeSelf(), best) << seconds << " s";
    }
    engine::Clock::Install(nullptr);
}

// A start from a stored grid that already is the solution wins at once and stores the clear.
TEST_F(FlowTest, AStoredSolvedGridIsWonWhenItOpens) {
    SolveAllButReleaseTheLastKey(*this);
    Restart();
    Open(0);
    EXPECT_TRUE(PositionData::LoadPositionData()->isStageClear);
    for (int i = 0; i < 60 * 6 && CurrentScene() == "PazzleScene"; ++i) {
        Step();
    }
    EXPECT_EQ(CurrentScene(), "StageScene");
}

// A key but an arrow, or a tap, during the flash, the fade or the look goes straight to the map;
// the key that won does not count, nor keys held from before.
TEST_F(FlowTest, AKeyOrATapDuringTheClearSkipsToTheMap) {
    for (const int wait : {10, 55, 95}) {  // frames into the flash, the fade and the look
        store().DeleteKey(CO::KEY_PAZZLE_PREFS);
        Restart();
        Open(0);
        SolveAllButReleaseTheLastKey(*this);
        Step(wait);
        ASSERT_EQ(CurrentScene(), "PazzleScene") << wait;
        Key("Z", false);
        Step(2);
        EXPECT_EQ(CurrentScene(), "PazzleScene") << "a release is not a press";
        // During the flash and the fade an arrow goes on nowhere: the finished picture and its share
        // button are still to come (on the picture an arrow focuses the share button).
        if (wait < 95) {
            for (const char* arrow : {"Left", "Down", "Pad Right"}) {
                Tap(arrow);
            }
            EXPECT_EQ(CurrentScene(), "PazzleScene") << wait << ": an arrow does not skip";
        }
        Tap("Space");
        Step();
        EXPECT_EQ(CurrentScene(), "StageScene") << wait;
    }
}

// The finished picture and its share button: found by name once the picture is up.
class ClearLookTest : public FlowTest {
public:
    // Solves the stage and waits until the share button is shown (at most 6 s).
    void SolveAndWaitForThePicture() {
        SolveAllButReleaseTheLastKey(*this);
        Key("Z", false);
        for (int i = 0; i < 60 * 6 && !ShareShown(); ++i) {
            Step();
        }
        ASSERT_TRUE(ShareShown());
    }
    bool ShareShown() const {
        const auto* share = engine::Engine::Current().Find("ShareButton");
        return share != nullptr && share->activeInHierarchy();
    }
    bool FocusShown() const { return engine::Engine::Current().Find("ShareFocus")->activeInHierarchy(); }
    // A tap at a point of the screen; the middle of a named object on it.
    void TapAt(engine::Vec2 screen) {
        engine::PointerEvent event;
        event.pointerId = 3;
        event.position = screen;
        engine().input().Queue(event);
        Step();
        event.kind = engine::PointerEvent::Kind::Up;
        engine().input().Queue(event);
        Step();
    }
    engine::Vec2 ScreenOf(const char* name) const {
        const auto* object = engine::Engine::Current().Find(name);
        return object->GetComponentInParent<engine::Canvas>()->toScreen().Apply(object->rect().CanvasPosition());
    }
    std::size_t shares() { return platform().shares.size(); }

private:
    testing_support::CapturedShots m_shots;
};

// The picture goes on to the map by itself, at a tap beside the share button or at any key but an
// arrow; until then it waits there with the share button.
TEST_F(ClearLookTest, ThePictureGoesOnByItselfOrAtATapOrKeyBesideTheShareButton) {
    struct Case {
        const char* what;
        std::function<void(ClearLookTest&)> act;
        int framesToMap;  // at most
    };
    const std::vector<Case> cases = {
        {"nothing", [](ClearLookTest&) {}, 160},
        {"a tap on the picture", [](ClearLookTest& t) { t.TapAt(t.ScreenOf("PazzleArea")); }, 1},
        {"a tap on the dimmed retire button", [](ClearLookTest& t) { t.TapAt(t.ScreenOf("RetireButton")); }, 1},
        {"Escape", [](ClearLookTest& t) { t.Tap("Escape"); }, 1},
        {"Return without the focus", [](ClearLookTest& t) { t.Tap("Return"); }, 1},
    };
    for (const Case& c : cases) {
        store().DeleteKey(CO::KEY_PAZZLE_PREFS);
        Restart();
        Open(0);
        SolveAndWaitForThePicture();
        c.act(*this);
        int frames = 0;
        for (; frames < 60 * 4 && CurrentScene() == "PazzleScene"; ++frames) {
            Step();
        }
        EXPECT_EQ(CurrentScene(), "StageScene") << c.what;
        EXPECT_LE(frames, c.framesToMap) << c.what;
        EXPECT_EQ(shares(), 0u) << c.what;
    }
}

// Sharing by keys: an arrow shows the focus on the share button and holds the picture, Return
// shares it, without the button in the shot; afterwards the picture waits, the focus still there,
// and can be shared again before Escape goes on.
TEST_F(ClearLookTest, ByKeysTheArrowFocusesTheShareButtonAndReturnSharesThePicture) {
    SolveAndWaitForThePicture();
    EXPECT_FALSE(FocusShown());
    Tap("Right");
    EXPECT_TRUE(FocusShown());
    Step(60 * 4);
    ASSERT_EQ(CurrentScene(), "PazzleScene") << "a shown focus holds the picture";
    Tap("Return");
    EXPECT_FALSE(ShareShown()) << "the share button is not in the picture it takes";
    Step(10);
    ASSERT_EQ(shares(), 1u);
    EXPECT_TRUE(ShareShown());
    EXPECT_TRUE(FocusShown());
    Tap("Space");
    Step(10);
    EXPECT_EQ(shares(), 2u);
    Step(60 * 4);
    EXPECT_EQ(CurrentScene(), "PazzleScene") << "a shared picture waits for the player";
    Tap("Escape");
    Step();
    EXPECT_EQ(CurrentScene(), "StageScene");
}

// Sharing by a tap: the button shares, and the picture then waits for a tap beside it.
TEST_F(ClearLookTest, ATapOnTheShareButtonSharesAndThePictureWaits) {
    SolveAndWaitForThePicture();
    TapAt(ScreenOf("ShareButton"));
    Step(10);
    ASSERT_EQ(shares(), 1u);
    EXPECT_FALSE(FocusShown()) << "a tap shows no key focus";
    Step(60 * 4);
    ASSERT_EQ(CurrentScene(), "PazzleScene");
    TapAt(ScreenOf("PazzleArea"));
    Step();
    EXPECT_EQ(CurrentScene(), "StageScene");
}

// Holding fill and sliding to cross does not undo the cell just filled; the cells the cursor then
// enters take the cross.
TEST_F(FlowTest, SlidingToTheOtherHalfChangesOnlyTheCellsAfterIt) {
    MoveTo(10, 0);  // row 0 wants one run of five: these cells never satisfy it
    Key("Z", true);
    Step();
    EXPECT_EQ(Shown()[0][10], '#');
    Key("X", true);  // the key pressed last wins: the cross half
    Step(2);
    EXPECT_EQ(Shown()[0][10], '#') << "the slide does not act on the cell again";
    Tap("Right");
    EXPECT_EQ(Shown()[0][11], 'x');
    Key("X", false);  // back to the fill half
    Step();
    Tap("Right");
    EXPECT_EQ(Shown()[0][12], '#');
    Key("Z", false);
    Step();
    Tap("Right");
    EXPECT_EQ(Shown()[0][13], '.');
}

// A thumb crossing the middle band on its way to the other half keeps its press.
TEST_F(FlowTest, TheMiddleBandOfTheActionKeyDoesNotEndAPress) {
    auto* key = engine::Engine::Current().Find("EnterKey");
    auto* canvas = key->GetComponentInParent<engine::Canvas>();
    auto at = [&](float dy) { return canvas->toScreen().Apply(key->rect().CanvasPosition() + engine::Vec2{0, dy * 100}); };
    engine::PointerEvent event;
    event.pointerId = 4;
    event.position = at(1.0f);
    engine().input().Queue(event);
    Step();
    EXPECT_EQ(Shown()[0][0], '#');
    event.kind = engine::PointerEvent::Kind::Move;
    for (const float dy : {0.1f, -0.1f, -1.0f}) {
        event.position = at(dy);
        engine().input().Queue(event);
        Step();
    }
    EXPECT_EQ(Shown()[0][0], '#');
    Tap("Down");
    EXPECT_EQ(Shown()[1][0], 'x') << "still painting, now with the cross half";
    event.kind = engine::PointerEvent::Kind::Up;
    engine().input().Queue(event);
    Step();
}

}  // namespace

namespace {

// A stored place whose stage cannot be built (its image is missing from the atlas) goes to the
// title once, says so in one line, and the title stays: it no longer sends the player back.
TEST(FailedPuzzle, AStageThatCannotBeBuiltGoesToTheTitleAndStaysThere) {
    testing_support::GameFixture game;
    game.resources().memory().AddText(std::string(CO::MASTER_FILE_NAME),
                                      R"({"kamonMasters":[{"kamonName":"gone","kamonJpnName":"無","stageKind":[0]}]})");
    game.BootInto("PazzleScene", "gone", 0);
    game.Step(120);
    EXPECT_EQ(game.loaded(), (std::vector<std::string>{"TitleScene", "PazzleScene", "TitleScene"}));
    EXPECT_EQ(game.log().size(), 1u);
    EXPECT_EQ(PositionData::LoadPositionData()->sceneName, "TitleScene");
    game.Restart();
    game.engine().LoadSceneNow("TitleScene");
    game.Step(30);
    EXPECT_EQ(game.loaded(), (std::vector<std::string>{"TitleScene"}));
}

}  // namespace

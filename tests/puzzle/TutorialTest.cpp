// The first-run teaching: its steps by keys, by taps and with a mouse, the clock held while it
// talks, the cursor on an undecided cell, skipping it at any step, and never again once finished or
// skipped.

#include <gtest/gtest.h>

#include "const/CO.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"
#include "puzzle/PuzzleHelp.h"
#include "engine/ui/Canvas.h"
#include "puzzle/PuzzleFixture.h"
#include "puzzle/Tutorial.h"
#include "records/TutorialRecord.h"
#include "shell/DialogHandler.h"

namespace {

using Kind = engine::PointerEvent::Kind;
using Step = Tutorial::Step;

// Plays the teaching through keys and pointer events and reads the result from the current step,
// the card, the grid, the saved record and the recorded reports. The constructor opens stage 0
// with the teaching's key deleted, so a test begins at Step::Move. A test that needs another
// stage, clock or earlier mouse use has to delete the key, Restart and Open again, because the
// first opening is already past. Cell and Pointer hide the fixture's own versions, and this
// Pointer also runs a frame after its event.
class TutorialTest : public ::testing::Test, public PuzzleFixture {
public:
    // Stage 0: columns 0 to 9 filled. Stage 1: the same under an empty first row, which starts crossed.
    TutorialTest() : PuzzleFixture({std::vector<std::string>(20, std::string(10, '#')), UnderAnEmptyRow()}) {
        // The recorder must be in place before Open(0), or the tutorial_begin that Events() should
        // list first would be missed. Its member initializer has already run here, although it is
        // declared last.
        engine::Analytics::Install(analytics);
        store().DeleteKey(CO::KEY_TUTORIAL_PREFS);  // a player who has not seen it
        Open(0);
    }
    // This runs even when an ASSERT ends a test early, so neither the recorder nor the manual
    // clock that one test installs outlives its test.
    ~TutorialTest() override {
        engine::Analytics::Install(nullptr);
        engine::Clock::Install(nullptr);
    }
    // Static because the constructor calls it to build the base's argument, before this object's
    // own members exist.
    static std::vector<std::string> UnderAnEmptyRow() {
        std::vector<std::string> rows(20, std::string(10, '#'));
        rows[0] = std::string(20, '.');
        return rows;
    }
    std::string Time() { return engine::Engine::Current().Find("PlayTime")->GetComponent<engine::Text>()->text(); }
    std::string Count() {
        return engine::Engine::Current().Find("TutorialCard")->FindChild("Count")->GetComponent<engine::Text>()->text();
    }
    Tutorial& tutorial() { return *engine::Engine::Current().FindComponent<Tutorial>(); }
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        for (const auto& report : analytics->reports) {
            // Searching from position 0 can match only at the start of the name, so other reports
            // drop out and the order stays.
            if (report.event.rfind("tutorial", 0) == 0) events.push_back(report.event);
        }
        return events;
    }
    // The screen point at the middle of a cell, or of a named object.
    engine::Vec2 Cell(int x, int y) const { return Middle(tiles().tile(x, y).gameObject()); }
    // The rectangle is in the object's own coordinates, so its centre passes through two maps:
    // into the canvas, then onto the screen. With x -10 and width 20 the centre starts as 0.
    static engine::Vec2 Middle(const engine::GameObject& object) {
        const engine::RectF r = object.rect().rect();
        return object.GetComponentInParent<engine::Canvas>()->toScreen().Apply(
            object.rect().CanvasMatrix().Apply({r.x + r.width / 2, r.y + r.height / 2}));
    }
    void Pointer(Kind kind, engine::Vec2 at, int id = 0, bool secondary = false) {
        PuzzleFixture::Pointer(kind, at, id, secondary);
        Step();
    }
    void TapAt(engine::Vec2 at) {
        Pointer(Kind::Down, at);
        Pointer(Kind::Up, at);
    }
    void TapNamed(const char* name) { TapAt(Middle(*engine::Engine::Current().Find(name))); }
    std::shared_ptr<engine::RecordingAnalytics> analytics = std::make_shared<engine::RecordingAnalytics>();
};

TEST_F(TutorialTest, TheStepsWaitForThePlayerByKeys) {
    // Step::Move finds the enum although Step() is also a member function here, since a name
    // before :: is looked up without regard to functions.
    ASSERT_EQ(tutorial().step(), Step::Move);
    EXPECT_TRUE(engine::Engine::Current().Find("TutorialCard")->activeSelf());
    Tap("Z");  // not what the step asks: it waits
    EXPECT_EQ(tutorial().step(), Step::Move);
    Tap("Right");
    EXPECT_EQ(tutorial().step(), Step::Fill);
    Tap("Right");
    Tap("Z");
    EXPECT_EQ(tutorial().step(), Step::Cross);
    Tap("Down");
    Tap("X");
    EXPECT_EQ(tutorial().step(), Step::Paint);
    Tap("Down");
    Key("Z", true);
    // Z stays down across the three moves to paint a stroke. Key only sets the key's state, so the
    // Step after the release gives the game a frame to see it.
    for (int i = 0; i < 3; ++i) Tap("Down");
    Key("Z", false);
    Step();
    EXPECT_EQ(tutorial().step(), Step::Undo);
    Tap("Backspace");
    EXPECT_EQ(tutorial().step(), Step::Redo);
    Tap("R");
    EXPECT_EQ(tutorial().step(), Step::Hint);
    Tap("H");
    EXPECT_EQ(tutorial().step(), Step::Check);
    EXPECT_EQ(engine::Engine::Current().FindComponent<PuzzleHelp>()->said().empty(), false) << "the hint was given";
    EXPECT_FALSE(engine::Engine::Current().Find("HelpCard")->activeSelf()) << "its card does not cover the teaching's";
    Tap("C");
    EXPECT_EQ(tutorial().step(), Step::Numbers);
    // Nine steps: Move, Fill, Cross, Paint, Undo, Redo, Hint, Check, Numbers. RightClick, between
    // Cross and Paint, would make ten.
    EXPECT_EQ(Count(), "9 / 9") << "no mouse: no right click to teach";
    Tap("Return");
    EXPECT_EQ(tutorial().step(), Step::Done);
    EXPECT_FALSE(engine::Engine::Current().Find("TutorialCard")->activeSelf());
    EXPECT_TRUE(TutorialRecord::Load().done);
    EXPECT_EQ(Events(), (std::vector<std::string>{"tutorial_begin", "tutorial_complete"}));
    Restart();
    Open(0);
    EXPECT_FALSE(tutorial().running()) << "never shown again";
}

TEST_F(TutorialTest, TheStepsWaitForThePlayerByTaps) {
    TapAt(Cell(3, 2));  // moves the cursor there, then fills the cell
    // One tap meets both Move and Fill, so Fill is never seen waiting.
    EXPECT_EQ(tutorial().step(), Step::Cross);
    Pointer(Kind::Down, Cell(5, 7));
    // The Down has already run one frame, so the finger is held for 31 frames of 1/60 s, just over
    // half a second.
    Step(30);  // a long press crosses (the empty columns 10 to 19 start crossed)
    Pointer(Kind::Up, Cell(5, 7));
    EXPECT_EQ(tutorial().step(), Step::Paint);
    Pointer(Kind::Down, Cell(4, 5));
    for (int x = 5; x <= 8; ++x) Pointer(Kind::Move, Cell(x, 5));
    Pointer(Kind::Up, Cell(8, 5));
    EXPECT_EQ(tutorial().step(), Step::Undo);
    TapNamed("BackButton");
    EXPECT_EQ(tutorial().step(), Step::Redo);
    // These three taps pass Redo, Hint and Check, one step each; a tap that failed would leave the
    // step short of Numbers.
    TapNamed("RedoButton");
    TapNamed("HintButton");
    TapNamed("CheckButton");
    EXPECT_EQ(tutorial().step(), Step::Numbers);
    TapNamed("GotIt");
    EXPECT_EQ(tutorial().step(), Step::Done);
}

// A player who has used the mouse is taught its right click too, and the clock stands while the
// teaching talks: hints and checks cost nothing there.
TEST_F(TutorialTest, WithAMouseItTeachesTheRightClickAndTheClockStaysAtZero) {
    // Time now moves only when the test advances it. The constructor's puzzle opened under the
    // system clock, hence the restart below.
    auto clock = std::make_shared<engine::ManualClock>(engine::Clock::System()->Now());
    engine::Clock::Install(clock);
    store().DeleteKey(CO::KEY_TUTORIAL_PREFS);
    Restart();
    PuzzleFixture::Pointer(Kind::Move, {5, 5}, -1);  // the mouse, moved on the title
    Step();
    Open(0);
    // Called six times before the time is read, this adds 120 s, so a clock that ran during the
    // teaching would show 2:00.
    const auto next = [&] { clock->Advance(std::chrono::seconds(20)); Step(); };
    Pointer(Kind::Down, Cell(3, 2), -1);
    Pointer(Kind::Up, Cell(3, 2), -1);
    ASSERT_EQ(tutorial().step(), Step::Cross) << "a click moves the cursor there and fills";
    EXPECT_EQ(Count(), "3 / 10");
    next();
    Tap("Down");
    Tap("X");
    ASSERT_EQ(tutorial().step(), Step::RightClick);
    next();
    Pointer(Kind::Down, Cell(6, 6), -2, true);
    Pointer(Kind::Up, Cell(6, 6), -2, true);
    EXPECT_EQ(tutorial().step(), Step::Paint);
    EXPECT_EQ(Shown()[6][6], 'x');
    Key("Z", true);
    for (int i = 0; i < 3; ++i) Tap("Down");
    Key("Z", false);
    Step();
    for (const char* key : {"Backspace", "R", "H", "C"}) {
        next();
        Tap(key);
    }
    ASSERT_EQ(tutorial().step(), Step::Numbers);
    EXPECT_EQ(Time(), "0:00") << "no time passes and nothing is added while it talks";
    EXPECT_EQ(engine::Engine::Current().Find("HintButton")->FindChild("Cost")->GetComponent<engine::Text>()->text(),
              "+0 s") << "and the keys say so";
    Tap("Return");
    ASSERT_FALSE(tutorial().running());
    // Only these 5 s count: the 120 s that passed during the teaching are not added afterwards.
    clock->Advance(std::chrono::seconds(5));
    Step();
    EXPECT_EQ(Time(), "0:05") << "then the clock runs";
}

TEST_F(TutorialTest, APlayerWhoTakesUpTheMouseOnTheWayIsTaughtItsRightClick) {
    // The total is not fixed at the opening: the click below raises it from 9 to 10 midway.
    ASSERT_EQ(Count(), "1 / 9");
    Pointer(Kind::Down, Cell(3, 2), -1);  // a click: the cursor moves there and the cell fills
    Pointer(Kind::Up, Cell(3, 2), -1);
    EXPECT_EQ(tutorial().step(), Step::Cross);
    EXPECT_EQ(Count(), "3 / 10");
    Tap("Down");
    Tap("X");
    EXPECT_EQ(tutorial().step(), Step::RightClick);
}

TEST_F(TutorialTest, TheCursorStartsOnAnUndecidedCell) {
    store().DeleteKey(CO::KEY_TUTORIAL_PREFS);
    Restart();
    Open(1);
    ASSERT_TRUE(tutorial().running());
    ASSERT_EQ(Shown()[0][0], 'x') << "the empty first row starts crossed";
    // Row 0 is crossed throughout, so the first undecided cell is column 0 of row 1.
    EXPECT_EQ(cursor()._pos, (CellPosition{0, 1}));
}

TEST_F(TutorialTest, EscapeOrSkipEndsItAtAnyStepWithoutAskingToGiveUp) {
    Tap("Right");
    Tap("Z");
    ASSERT_EQ(tutorial().step(), Step::Cross);
    Tap("Escape");
    Step();
    EXPECT_EQ(tutorial().step(), Step::Done);
    EXPECT_EQ(DialogHandler::OpenCount(), 0) << "Escape skipped the teaching, it did not ask to give up";
    EXPECT_EQ(analytics->reports.back().event, "tutorial_skip");
    // Cross is the third step after Move and Fill, so the report counts from 1, as the card does.
    EXPECT_EQ(analytics->reports.back().params, (engine::AnalyticsParams{{"step", 3LL}}));
    Tap("Escape");
    Step();
    EXPECT_EQ(DialogHandler::OpenCount(), 1) << "after it, Escape asks again";
    // The Skip key on the card, on a fresh start.
    store().DeleteKey(CO::KEY_TUTORIAL_PREFS);
    Restart();
    Open(0);
    ASSERT_TRUE(tutorial().running());
    TapNamed("Skip");
    EXPECT_FALSE(tutorial().running());
    // Skipping is saved as done just as finishing is, here from the first step, where Escape above
    // left from the third.
    EXPECT_TRUE(TutorialRecord::Load().done);
}

}  // namespace

// Pointer dispatch: the topmost target takes the press, keeps its pointer, and clicks only when
// released over itself; every finger is its own pointer; buttons run listeners in order.

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;
using Kind = PointerEvent::Kind;

// Queues pointer events at canvas positions, steps the engine so that they are dispatched, and
// compares the calls the controls received, in order, with an expected log. A release is held
// until the frame after its press, so a press and its release need two steps, and a test that
// steps too few times would miss the end of its log. Trigger makes an object write lines such as
// "key down 0", with the pointer's id at the end. Some tests also call Raycast directly to see
// which object a position finds.
class EventSystemTest : public ::testing::Test {
protected:
    // Screen pixels of a canvas position on the 1920x1080 screen.
    static Vec2 Screen(Vec2 canvas) { return {960 + canvas.x, 540 - canvas.y}; }

    // The handlers outlive this call, so each keeps its own copy of the name.
    EventTrigger& Trigger(GameObject& object, const std::string& name) {
        EventTrigger& trigger = object.AddComponent<EventTrigger>();
        trigger.onDown = [this, name](PointerEventData& d) { log.push_back(name + " down " + std::to_string(d.pointerId)); };
        trigger.onDrag = [this, name](PointerEventData& d) { log.push_back(name + " drag " + std::to_string(d.pointerId)); };
        trigger.onUp = [this, name](PointerEventData& d) { log.push_back(name + " up " + std::to_string(d.pointerId)); };
        trigger.onCancel = [this, name](PointerEventData& d) {
            log.push_back(name + " cancel " + std::to_string(d.pointerId));
        };
        return trigger;
    }

    std::vector<std::string> log;
    testing_support::EngineFixture fixture;
};

TEST_F(EventSystemTest, ThePressGoesToTheTopmostTarget) {
    Image& below = ui::MakeImage(fixture.canvas(), "below", {0, 0}, {200, 200}, Color::White());
    // below covers x from -100 to 100 and above from -50 to 150, so -80 meets only the first and
    // 20 meets both.
    Image& above = ui::MakeImage(fixture.canvas(), "above", {50, 0}, {200, 200}, Color::White());
    Image& inert = ui::MakeImage(fixture.canvas(), "inert", {0, 0}, {400, 400}, Color::White());
    // inert is drawn last and covers both others, so it would take each press here if it were
    // still a raycast target.
    inert.SetRaycastTarget(false);
    Trigger(below.gameObject(), "below");
    Trigger(above.gameObject(), "above");
    fixture.Pointer(Kind::Down, Screen({-80, 0}));  // only below
    fixture.Pointer(Kind::Up, Screen({-80, 0}));
    fixture.Pointer(Kind::Down, Screen({20, 0}));  // both: above is drawn later
    fixture.Pointer(Kind::Up, Screen({20, 0}));
    fixture.Step(3);  // a release waits for the frame after its press
    EXPECT_EQ(log, (std::vector<std::string>{"below down 0", "below up 0", "above down 0", "above up 0"}));
    // The first sibling is drawn first, which puts above underneath: the same press at 20 now goes
    // to below.
    above.gameObject().SetAsFirstSibling();
    log.clear();
    fixture.Pointer(Kind::Down, Screen({20, 0}));
    fixture.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"below down 0"}));
}

TEST_F(EventSystemTest, AnEventGoesUpToTheNearestAncestorThatTakesIt) {
    Image& key = ui::MakeImage(fixture.canvas(), "key", {0, 0}, {300, 300}, Color::White());
    Image& arrow = ui::MakeImage(key.gameObject(), "arrow", {0, 100}, {80, 80}, Color::White());
    Trigger(key.gameObject(), "key");
    // The point lies on arrow, which spans y from 60 to 140 and has no handler of its own, so the
    // press climbs to key.
    fixture.Pointer(Kind::Down, Screen({0, 100}));
    fixture.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"key down 0"}));
    (void)arrow;
}

TEST_F(EventSystemTest, EachFingerKeepsItsTargetForTheWholePress) {
    Image& left = ui::MakeImage(fixture.canvas(), "left", {-400, 0}, {200, 200}, Color::White());
    Image& right = ui::MakeImage(fixture.canvas(), "right", {400, 0}, {200, 200}, Color::White());
    Trigger(left.gameObject(), "left");
    Trigger(right.gameObject(), "right");
    fixture.Pointer(Kind::Down, Screen({-400, 0}), 0);
    fixture.Pointer(Kind::Down, Screen({400, 0}), 1);
    fixture.Pointer(Kind::Move, Screen({0, 0}), 0);  // finger 0 slides off its key: still its key's
    fixture.Pointer(Kind::Move, Screen({420, 30}), 1);
    // The release is far outside left, yet it still belongs to left, which took finger 0's press.
    fixture.Pointer(Kind::Up, Screen({900, 500}), 0);
    // A cancelled press tells its target twice, cancel and then up, so a handler that ends its
    // work on up is reached too.
    fixture.Pointer(Kind::Cancel, Screen({420, 30}), 1);
    fixture.Step(2);  // the releases wait for the frame after the presses
    EXPECT_EQ(log, (std::vector<std::string>{"left down 0", "right down 1", "left drag 0", "right drag 1", "left up 0",
                                             "right cancel 1", "right up 1"}));
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverTheSameControl) {
    Button& button = ui::MakeButton(fixture.canvas(), "button", {0, 0}, {200, 100}, "", 20);
    std::vector<int> order;
    button.onClick().AddListener([&] { order.push_back(1); });
    // The value returned by AddListener identifies this listener and is what RemoveListener needs
    // later.
    const auto second = button.onClick().AddListener([&] { order.push_back(2); });
    button.onClick().AddListener([&] { order.push_back(3); });
    fixture.Pointer(Kind::Down, Screen({0, 0}));
    // The pointer has moved but is still over the button, which reaches 100 to each side and 50 up
    // and down, so this counts as a click.
    fixture.Pointer(Kind::Up, Screen({50, 10}));
    fixture.Step(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    button.onClick().RemoveListener(second);
    fixture.Pointer(Kind::Down, Screen({0, 0}));
    fixture.Pointer(Kind::Up, Screen({500, 0}));  // released elsewhere: no click
    fixture.Pointer(Kind::Down, Screen({0, 0}));
    fixture.Pointer(Kind::Up, Screen({0, 0}));
    // Two presses and two releases take three frames here, since the second press can share a
    // frame with the first release.
    fixture.Step(3);
    // Only the last press adds to the list, and with the second listener gone it adds 1 and 3,
    // still in the order they were added.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 3}));
}

// A handler of the right button, as the puzzle's grid is.
class RightTaker : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    // Has to be set before an event arrives, because the handlers write through it.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData& d) override { log->push_back(std::string("down") + (d.secondary ? " right" : "")); }
    void OnPointerUp(PointerEventData& d) override { log->push_back(std::string("up") + (d.secondary ? " right" : "")); }
    void OnDrag(PointerEventData&) override { log->push_back("drag"); }
    // With no distance to cover first, even the smallest move counts as a drag.
    float DragThreshold() const override { return 0; }
    // This is what lets the right button's events reach the handler; the plain button in the test
    // below does not react to them.
    bool TakesSecondary() const override { return true; }
};

TEST_F(EventSystemTest, TheRightButtonReachesOnlyAHandlerThatTakesItAndNeverClicks) {
    Button& button = ui::MakeButton(fixture.canvas(), "button", {-400, 0}, {200, 100}, "", 20);
    int clicks = 0;
    button.onClick().AddListener([&] { ++clicks; });
    Image& grid = ui::MakeImage(fixture.canvas(), "grid", {400, 0}, {200, 200}, Color::White());
    grid.gameObject().AddComponent<RightTaker>().log = &log;
    // The fixture's Pointer call is not given a button, so the event is put together here with
    // secondary set and queued on the input system directly.
    const auto right = [&](Kind kind, Vec2 at) {
        PointerEvent event;
        event.kind = kind;
        event.pointerId = -2;
        event.secondary = true;
        event.position = Screen(at);
        fixture.engine().input().Queue(event);
    };
    // The same press and release that would click with the main button, here made with the right
    // one.
    right(Kind::Down, {-400, 0});
    right(Kind::Up, {-400, 0});
    right(Kind::Down, {400, 0});
    right(Kind::Move, {420, 10});
    right(Kind::Up, {420, 10});
    fixture.Step(4);
    EXPECT_EQ(clicks, 0) << "a right click is not a click";
    // The drag line carries no "right" because OnDrag does not look at the event.
    EXPECT_EQ(log, (std::vector<std::string>{"down right", "drag", "up right"}));
}

TEST_F(EventSystemTest, DisabledAndGroupedControlsDoNotRespond) {
    Button& button = ui::MakeButton(fixture.canvas(), "button", {0, 0}, {200, 100}, "", 20);
    int clicks = 0;
    button.onClick().AddListener([&] { ++clicks; });
    // Each call is a full press and release over the button, with the two frames they need, so
    // only the switches set around it decide whether it counts.
    auto click = [&] {
        fixture.Pointer(Kind::Down, Screen({0, 0}));
        fixture.Pointer(Kind::Up, Screen({0, 0}));
        fixture.Step(2);
    };
    button.SetInteractable(false);
    click();
    EXPECT_EQ(button.state(), Selectable::State::Disabled);
    button.SetInteractable(true);
    // The group sits on the canvas, the button's parent, so its switches govern the controls below
    // it.
    CanvasGroup& group = fixture.canvas().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    click();
    group.SetInteractable(true);
    // With this off the button is not found at all: the raycast at its own centre gives null.
    group.SetBlocksRaycasts(false);
    click();
    EXPECT_EQ(EventSystem::Raycast(Screen({0, 0})), nullptr);
    group.SetBlocksRaycasts(true);
    click();
    // Four clicks were made and only the last, with the switches all on again, was counted.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AMaskHidesTheTargetsOutsideIt) {
    Image& viewport = ui::MakeImage(fixture.canvas(), "viewport", {0, 0}, {200, 200}, Color::White());
    viewport.gameObject().AddComponent<Mask>();
    // The row spans y from 50 to 250 and the viewport only -100 to 100, so just the strip from 50
    // to 100 can be hit: 80 lies in it, 180 does not.
    Image& inside = ui::MakeImage(viewport.gameObject(), "row", {0, 150}, {200, 200}, Color::White());
    EXPECT_EQ(EventSystem::Raycast(Screen({0, 80})), &inside.gameObject());
    EXPECT_EQ(EventSystem::Raycast(Screen({0, 180})), nullptr) << "the row's part outside the viewport";
}

TEST_F(EventSystemTest, TogglesAndSlidersFollowThePointer) {
    Image& box = ui::MakeImage(fixture.canvas(), "toggle", {-400, 0}, {80, 80}, Color::White());
    Image& check = ui::MakeImage(box.gameObject(), "check", {0, 0}, {40, 40}, Color::Black());
    Toggle& toggle = box.gameObject().AddComponent<Toggle>();
    // Ties the check mark to the toggle's value; as the toggle starts off, the mark is hidden at
    // once.
    toggle.SetGraphic(&check);
    std::vector<bool> changes;
    toggle.onValueChanged().AddListener([&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(check.gameObject().activeSelf());
    fixture.Pointer(Kind::Down, Screen({-400, 0}));
    fixture.Pointer(Kind::Up, Screen({-400, 0}));
    fixture.Step(2);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.gameObject().activeSelf());

    Image& track = ui::MakeImage(fixture.canvas(), "slider", {200, 0}, {400, 40}, Color::White());
    Slider& slider = track.gameObject().AddComponent<Slider>();
    // The track is 400 wide around x = 200, so it runs from 0 to 400. A press at 100 is a quarter
    // along: -80 + 0.25 * 80 = -60.
    slider.SetRange(-80, 0);
    std::vector<float> values;
    slider.onValueChanged().AddListener([&](float v) { values.push_back(v); });
    fixture.Pointer(Kind::Down, Screen({100, 0}));   // a quarter along
    fixture.Pointer(Kind::Move, Screen({500, 0}));   // past the end
    // One step is enough, as there is no release to wait for; the press and the move each report a
    // value.
    fixture.Step();
    // 500 lies beyond the track's end at 400, so the value stops at the top of the range, 0.
    EXPECT_EQ(values, (std::vector<float>{-60, 0}));
    // The toggle changed once, by its own click; using the slider left it alone.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

}  // namespace

// The keys' focus: arrows move it to the nearest control that way or through the controls in order,
// a confirm key presses the focused one, a back key takes the way back; the first arrow after a touch
// only shows the outline; a dialog's group takes the keys from the screen's; nothing reaches a group
// in the frame it opens, nor while it is blocked; the outline is sized from the focused control.

#include "engine/ui/FocusGroup.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;

// Three by two buttons 300 apart, named by where they are ("a1" top left ... "c2" bottom right).
class FocusGroupTest : public ::testing::Test {
protected:
    FocusGroupTest() {
        for (const char column : {'a', 'b', 'c'}) {
            for (const char row : {'1', '2'}) {
                const std::string name{column, row};
                const Vec2 at{static_cast<float>(column - 'b') * 300, row == '1' ? 150.0f : -150.0f};
                Button& button = ui::MakeButton(fixture.canvas(), name, at, {200, 100}, name, 30, Color::White(),
                                                Color::Black());
                button.onClick().AddListener([this, name] { pressed.push_back(name); });
                buttons.push_back(&button);
            }
        }
        outline = &ui::MakeObject(fixture.canvas(), "Outline", {0, 0}, {10, 10});
        group = &fixture.canvas().AddComponent<FocusGroup>();
        group->SetTargets(std::vector<Selectable*>(buttons.begin(), buttons.end()));
        group->SetOutline(outline);
        group->FocusIndex(0);
        Key("F12");  // keys are in use: a group opens with its outline
    }
    void Key(const std::string& key) {
        fixture.engine().input().Queue(KeyEvent{key, true});
        fixture.Step();
        fixture.engine().input().Queue(KeyEvent{key, false});
        fixture.Step();
    }
    // A dialog's group with one button, "yes", not yet open.
    FocusGroup& Dialog() {
        GameObject& object = ui::MakeObject(fixture.canvas(), "Dialog", {0, 0}, {10, 10});
        Button& yes = ui::MakeButton(object, "yes", {0, -300}, {200, 100}, "yes", 30, Color::White(), Color::Black());
        yes.onClick().AddListener([this] { pressed.push_back("yes"); });
        FocusGroup& dialog = object.AddComponent<FocusGroup>();
        dialog.SetModal(true);
        dialog.SetTargets({&yes});
        dialog.FocusIndex(0);
        return dialog;
    }
    std::string Focused() const { return group->focused() != nullptr ? group->focused()->gameObject().name() : ""; }

    testing_support::EngineFixture fixture;
    std::vector<Button*> buttons;
    std::vector<std::string> pressed;
    GameObject* outline = nullptr;
    FocusGroup* group = nullptr;
};

TEST_F(FocusGroupTest, ArrowsMoveToTheNearestControlThatWayOrThroughThemInOrder) {
    struct Case {
        FocusGroup::Moves moves;
        const char* start;
        std::vector<const char*> keys;
        const char* end;
    };
    const Case cases[] = {
        {FocusGroup::Moves::Nearest, "a1", {"Right"}, "b1"},
        {FocusGroup::Moves::Nearest, "a1", {"Down", "Right", "Right"}, "c2"},
        {FocusGroup::Moves::Nearest, "a1", {"Left", "Up"}, "a1"},
        {FocusGroup::Moves::Nearest, "b2", {"Pad Up", "Pad Left"}, "a1"},
        {FocusGroup::Moves::Sequence, "a1", {"Down", "Down", "Right"}, "b2"},
        {FocusGroup::Moves::Sequence, "a1", {"Up", "Left"}, "a1"},
        {FocusGroup::Moves::Sequence, "c1", {"Down", "Down"}, "c2"},
    };
    for (const auto& c : cases) {
        group->SetMoves(c.moves);
        group->Open();
        for (Button* button : buttons) {
            if (button->gameObject().name() == c.start) {
                group->Focus(button);
            }
        }
        fixture.Step();
        for (const char* key : c.keys) {
            Key(key);
        }
        EXPECT_EQ(Focused(), c.end) << c.start;
    }
}

TEST_F(FocusGroupTest, AHiddenOrDisabledControlIsPassedOverAndTheOutlineFitsTheFocusedOne) {
    buttons[2]->gameObject().SetActive(false);  // b1
    buttons[3]->SetInteractable(false);          // b2
    group->Open();
    fixture.Step();
    Key("Right");
    EXPECT_EQ(Focused(), "c1");
    EXPECT_TRUE(outline->activeSelf());
    EXPECT_EQ(outline->rect().sizeDelta(), Vec2(200, 100) + FocusGroup::kOutlineMargin);
    EXPECT_EQ(outline->rect().anchoredPosition(), Vec2(300, 150));
}

TEST_F(FocusGroupTest, ConfirmPressesTheFocusedControlAndBackTakesTheWayBack) {
    int backs = 0;
    group->SetBack([&] { ++backs; });
    group->Open();
    fixture.Step();
    for (const char* key : {"Return", "Z", "Space", "Pad A"}) {
        Key(key);
    }
    EXPECT_EQ(pressed, (std::vector<std::string>{"a1", "a1", "a1", "a1"}));
    for (const char* key : {"Escape", "X", "Backspace", "Pad B", "Pad Back"}) {
        Key(key);
    }
    EXPECT_EQ(backs, 4) << "the controller's Back is a dialog's only";
}

// The press that opens a dialog is not the dialog's own first press.
TEST_F(FocusGroupTest, AGroupOpenedByAKeyTakesKeysFromTheNextFrame) {
    FocusGroup& dialog = Dialog();
    buttons[0]->onClick().AddListener([&dialog] { dialog.Open(); });
    group->Open();
    fixture.Step();
    Key("Return");
    EXPECT_EQ(pressed, (std::vector<std::string>{"a1"}));
    Key("Return");
    EXPECT_EQ(pressed, (std::vector<std::string>{"a1", "yes"}));
}

TEST_F(FocusGroupTest, ATouchHidesTheOutlineAndTheNextArrowOnlyShowsItAgain) {
    group->Open();
    fixture.Step();
    fixture.Pointer(PointerEvent::Kind::Down, {100, 100});
    fixture.Step();
    fixture.Pointer(PointerEvent::Kind::Up, {100, 100});
    fixture.Step();
    EXPECT_FALSE(outline->activeSelf());
    Key("Right");
    EXPECT_TRUE(outline->activeSelf());
    EXPECT_EQ(Focused(), "a1") << "the first arrow only shows where the focus is";
    Key("Right");
    EXPECT_EQ(Focused(), "b1");
}

TEST_F(FocusGroupTest, ADialogsGroupTakesTheKeysAndTheScreensRestsUntilItCloses) {
    group->Open();
    FocusGroup& dialog = Dialog();
    GameObject& dialogObject = dialog.gameObject();
    dialog.Open();
    group->Open();  // a screen's group opened again stays under the dialog's
    fixture.Step();
    EXPECT_EQ(FocusGroup::Top(), &dialog);
    Key("Right");
    Key("Return");
    EXPECT_EQ(pressed, (std::vector<std::string>{"yes"}));
    EXPECT_EQ(Focused(), "a1");
    Destroy(dialogObject);
    fixture.Step();
    EXPECT_EQ(FocusGroup::Top(), group);
    Key("Return");
    EXPECT_EQ(pressed, (std::vector<std::string>{"yes", "a1"}));
}

TEST_F(FocusGroupTest, ABlockedGroupTakesNoKeysAndShowsNoOutline) {
    bool blocked = true;
    group->SetBlocked([&] { return blocked; });
    group->Open();
    fixture.Step();
    Key("Return");
    Key("Right");
    EXPECT_TRUE(pressed.empty());
    EXPECT_FALSE(outline->activeSelf());
    blocked = false;
    Key("Right");
    EXPECT_EQ(Focused(), "b1");
    group->Close();
    fixture.Step();
    EXPECT_FALSE(outline->activeSelf());
}

}  // namespace

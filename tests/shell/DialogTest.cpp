// The dialog: its buttons, the order of their listeners, and closing through the backdrop.

#include "shell/DialogHandler.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/GameSupport.h"

namespace {

class DialogTest : public ::testing::Test {
protected:
    DialogTest() { game.BootInto("TitleScene", "", 0); }
    testing_support::GameFixture game;
};

TEST_F(DialogTest, EmptyCaptionsRemoveTheirButtons) {
    DialogHandler& both = DialogHandler::ShowDialog("T", "D", "Yes", "No");
    EXPECT_NE(both._okButton, nullptr);
    EXPECT_NE(both._ngButton, nullptr);
    EXPECT_EQ(both._title->text(), "T");
    DialogHandler& one = DialogHandler::ShowDialog("T", "D", "Back", "");
    EXPECT_NE(one._okButton, nullptr);
    EXPECT_EQ(one._ngButton, nullptr);
    DialogHandler& none = DialogHandler::ShowDialog("T", "D", "", "");
    EXPECT_EQ(none._okButton, nullptr);
    EXPECT_EQ(none._ngButton, nullptr);
    EXPECT_EQ(DialogHandler::OpenCount(), 3);
    none.CloseByBackdrop();
    game.Step();
    EXPECT_EQ(DialogHandler::OpenCount(), 2);
}

TEST_F(DialogTest, AButtonClosesTheDialogAndThenRunsTheCallersListener) {
    DialogHandler& dialog = DialogHandler::ShowDialog("T", "D", "Yes", "No");
    bool destroyedFirst = true;
    int answers = 0;
    dialog.onDestroyed = [&] { destroyedFirst = answers == 0; };
    dialog._okButton->onClick().AddListener([&] { ++answers; });
    dialog._okButton->Press();
    EXPECT_EQ(answers, 1) << "the caller hears the answer in the same click";
    game.Step();
    EXPECT_EQ(DialogHandler::OpenCount(), 0);
    EXPECT_FALSE(destroyedFirst) << "the dialog goes once the click is over";
}

TEST_F(DialogTest, TheBackdropGivesAWaitingFlowTheDecliningAnswer) {
    struct Case {
        const char* ok;
        const char* ng;
        bool okListens, ngListens;
        int okExpected, ngExpected;
    };
    const Case cases[] = {
        {"Yes", "No", true, true, 0, 1},    // a question: no
        {"Back", "", true, false, 1, 0},    // a notice with one button: that button
        {"Yes", "No", false, false, 0, 0},  // nobody waits: it just closes
    };
    for (const auto& c : cases) {
        DialogHandler& dialog = DialogHandler::ShowDialog("T", "D", c.ok, c.ng);
        int ok = 0, ng = 0;
        if (c.okListens) dialog._okButton->onClick().AddListener([&] { ++ok; });
        if (c.ngListens) dialog._ngButton->onClick().AddListener([&] { ++ng; });
        game.Step();  // the backdrop takes taps from the dialog's first frame
        engine::Engine::Current().Find("Dialog")->GetComponent<engine::Button>()->Press();
        game.Step();
        EXPECT_EQ(ok, c.okExpected) << c.ok << "/" << c.ng;
        EXPECT_EQ(ng, c.ngExpected) << c.ok << "/" << c.ng;
        EXPECT_EQ(DialogHandler::OpenCount(), 0);
    }
}

// Taps on the panel (its title, its text, the gap between the buttons) leave the dialog open; a tap
// on the backdrop beside it gives the declining answer.
TEST_F(DialogTest, OnlyTheBackdropClosesTheDialog) {
    DialogHandler& dialog = DialogHandler::ShowDialog("T", "D", "Yes", "No");
    int ng = 0;
    dialog._ngButton->onClick().AddListener([&] { ++ng; });
    game.Step();
    auto tap = [&](engine::Vec2 at) {
        engine::PointerEvent down;
        down.position = at;
        engine::PointerEvent up = down;
        up.kind = engine::PointerEvent::Kind::Up;
        game.engine().input().Queue(down);
        game.engine().input().Queue(up);
        game.Step(3);
    };
    for (const engine::Vec2 onPanel : {engine::Vec2{960, 310}, engine::Vec2{960, 500}, engine::Vec2{960, 730},
                                       engine::Vec2{520, 300}}) {
        tap(onPanel);
        EXPECT_EQ(DialogHandler::OpenCount(), 1) << onPanel.x << "," << onPanel.y;
    }
    EXPECT_EQ(ng, 0);
    tap({100, 100});
    EXPECT_EQ(DialogHandler::OpenCount(), 0);
    EXPECT_EQ(ng, 1);
}

}  // namespace

namespace {

// The keys' focus opens on the confirming button; Right moves it to the declining one, Return
// touches the focused button; a touch hides the outline.
TEST_F(DialogTest, ArrowsMoveTheFocusBetweenTheButtonsAndReturnTouchesIt) {
    game.UseKeys();
    DialogHandler& dialog = DialogHandler::ShowDialog("T", "D", "Yes", "No");
    int yes = 0, no = 0;
    dialog._okButton->onClick().AddListener([&] { ++yes; });
    dialog._ngButton->onClick().AddListener([&] { ++no; });
    game.Step();
    ASSERT_NE(dialog._focus, nullptr);
    EXPECT_TRUE(dialog._focus->activeSelf());
    EXPECT_EQ(dialog._focus->rect().anchoredPosition(), dialog._okButton->rect().anchoredPosition());
    game.Tap("Right");
    EXPECT_EQ(dialog._focus->rect().anchoredPosition(), dialog._ngButton->rect().anchoredPosition());
    game.Tap("Right");
    game.Tap("Return");
    EXPECT_EQ(no, 0) << "a confirming key in the question's first 0.3 s is let pass";
    game.Step(20);
    game.Tap("Return");
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);
}

}  // namespace

// The question before the game ends: Escape on the title and Ctrl+Q on every screen ask it, with the
// focus on Quit; Return then ends the app, a second Escape stays where the player was. A page, which
// cannot end itself, never asks.

#include <gtest/gtest.h>

#include <vector>

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "records/TutorialRecord.h"
#include "shell/DialogHandler.h"
#include "shell/QuitQuestion.h"
#include "support/GameSupport.h"

namespace {

class Quit : public ::testing::Test, public testing_support::GameFixture {};

TEST_F(Quit, EscapeOnTheTitleAndCtrlQAnywhereAskWithTheFocusOnQuit) {
    struct Case {
        const char* screen;
        const char* scene;
        const char* crest;
        const char* ask;
        std::vector<const char*> answer;
        int quits;
    };
    const Case cases[] = {
        {"title", "TitleScene", "", "Escape", {"Return"}, 1},
        {"title", "TitleScene", "", "Escape", {"Escape"}, 0},
        {"title", "TitleScene", "", "Ctrl+Q", {"Right", "Return"}, 0},
        {"map", "StageScene", "k001", "Ctrl+Q", {"Return"}, 1},
        {"map", "StageScene", "k001", "Ctrl+Q", {"Escape"}, 0},
        {"puzzle", "PazzleScene", "k001", "Ctrl+Q", {"Return"}, 1},
        {"puzzle", "PazzleScene", "k001", "Ctrl+Q", {"Escape"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.ask + " then " + c.answer.front());
        Restart();
        platform().quits = 0;
        TutorialRecord done;
        done.done = true;
        TutorialRecord::Save(done);
        BootInto(c.scene, c.crest, 1);
        Step(60);
        Tap(c.ask);
        if (std::string(c.ask) == QuitQuestion::kQuitKey) {
            Tap(c.ask);  // a second Ctrl+Q opens no second question
        }
        Step(30);
        ASSERT_EQ(DialogHandler::OpenCount(), 1);
        EXPECT_TRUE(QuitQuestion::IsOpen());
        EXPECT_EQ(Focused(), "OkButton");
        for (const char* key : c.answer) {
            Tap(key);
        }
        Step(30);
        EXPECT_EQ(platform().quits, c.quits);
        if (c.quits == 0) {
            EXPECT_EQ(DialogHandler::OpenCount(), 0) << "Stay closes the question";
            EXPECT_EQ(engine().activeScene()->name(), c.scene) << "and the player is where they were";
        }
    }
}

TEST_F(Quit, APageThatCannotEndItselfNeverAsks) {
    platform().quittable = false;
    BootInto("TitleScene", "", 0);
    Step(60);
    Tap("Escape");
    Tap("Ctrl+Q");
    Step(30);
    EXPECT_EQ(DialogHandler::OpenCount(), 0);
    EXPECT_EQ(platform().quits, 0);
}

}  // namespace

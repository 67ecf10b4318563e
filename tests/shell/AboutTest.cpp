// The about dialog: the bug report's mail link and subject, the rate button counted in the review
// record, and keys alone from the title.

#include "shell/AboutHandler.h"

#include <gtest/gtest.h>

#include "const/CO.h"
#include "engine/fsm/StateMachine.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/Platform.h"
#include "model/PracticePicture.h"
#include "records/StateIO.h"
#include "puzzle/CursorController.h"
#include "puzzle/Tutorial.h"
#include "shell/DialogHandler.h"
#include "support/EngineSupport.h"
#include "support/GameSupport.h"

namespace {

// The address goes into the link as it stands, while the subject and body are percent-encoded one
// by one before they are joined with ? and &.
TEST(MailLink, SubjectAndBodyArriveWholeAsUriComponents) {
    struct Case {
        const char* subject;
        const char* body;
        const char* link;
    };
    // A space must come out as %20, not as the plus sign of form encoding, and & ? # = inside the
    // body must be escaped, or a mail program would read them as the link's own separators. Text
    // outside ASCII is escaped by its UTF-8 bytes: é is the two bytes C3 A9, so it becomes %C3%A9.
    const Case cases[] = {
        {"Issue_Kenmora_Android_1.2.3", "two words\nnext line",
         "mailto:a@b.example?subject=Issue_Kenmora_Android_1.2.3&body=two%20words%0Anext%20line"},
        {"x", "a&b?c#d=e", "mailto:a@b.example?subject=x&body=a%26b%3Fc%23d%3De"},
        {"不具合", "é", "mailto:a@b.example?subject=%E4%B8%8D%E5%85%B7%E5%90%88&body=%C3%A9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AboutHandler::MailLink("a@b.example", c.subject, c.body), c.link);
    }
    // Letters, digits, underscores and dots need no escaping, so this subject passes through
    // MailLink unchanged, as in the first row.
    EXPECT_EQ(AboutHandler::BugSubject("Android", "1.2.3"), "Issue_Kenmora_Android_1.2.3");
}

// GameFixture is a base here, so the tests call Tap, Step and store() directly. GoogleTest builds
// a new fixture for each test, so both begin at a newly booted title.
class About : public ::testing::Test, public testing_support::GameFixture {
public:
    About() { BootInto("TitleScene", "", 0); }
    // Neither the lookup nor the component is checked for null, so call this only while the title
    // scene and its TitleFlow object are loaded.
    std::string FlowState() {
        return engine::Engine::Current().Find("TitleFlow")->GetComponent<engine::fsm::StateMachine>()->currentState()->name();
    }
};

TEST_F(About, KeysOpenItRateReportAndCloseIt) {
    UseKeys();
    // One Down reaches Settings, the second reaches About.
    Tap("Down");
    Tap("Down");
    Tap("Return");
    // An assertion, because without the dialog the keys below would go to the title menu instead.
    ASSERT_EQ(DialogHandler::OpenCount(), 1);
    Tap("Down");    // past How to play
    Tap("Return");  // rate
    // The count is read back through StateIO and not from the dialog, so the press must have
    // reached the stored record.
    EXPECT_EQ(StateIO::LoadReminderReviewData().reviewCount, 1);
    ASSERT_EQ(platform().openedUrls.size(), 1u);
    EXPECT_EQ(platform().openedUrls[0], StateIO::StoreLink());
    Tap("Down");
    Tap("Return");  // report a problem
    ASSERT_EQ(platform().openedUrls.size(), 2u);
    // rfind with position 0 can match only at the very start, so this is a test for a prefix: it
    // gives 0 on a match and npos otherwise. The prefix is joined without encoding, so it fits
    // only while the platform name and version hold no character that MailLink escapes.
    EXPECT_EQ(platform().openedUrls[1].rfind("mailto:" + std::string(CO::MAIL_ADDRESS) + "?subject=Issue_Kenmora_" +
                                                 platform().PlatformName() + "_" + engine::AppVersion::Text() + "&body=",
                                             0),
              0u)
        << platform().openedUrls[1];
    EXPECT_EQ(DialogHandler::OpenCount(), 1) << "the dialog stays open";
    Tap("Escape");
    // One more frame lets the closed dialog go before the count is read.
    Step();
    EXPECT_EQ(DialogHandler::OpenCount(), 0);
    EXPECT_EQ(FlowState(), "Title");
}

// How to play: the practice grid with the teaching, by keys alone; solved, it goes back to the title
// and has stored nothing, nor touched the puzzle in progress.
TEST_F(About, HowToPlayOpensThePracticeGridWhichStoresNothing) {
    std::string cells;
    // Makes 400 cells, a 1 and then 399 zeros; the first has no comma before it, so the list is
    // valid JSON. The single 1 agrees with the box_count of 1 below.
    for (int i = 0; i < 400; ++i) cells += i ? ",0" : "1";
    const std::string inProgress = R"({"version":"1.1.0","kamonName":"k016","stageId":2,"undo_queue":[{"x":0,"y":0,"state":0}],)"
                                   R"("saved_states":[0],"state":[)" + cells + R"(],"box_count":1,"redo_queue":[],)"
                                   R"("redo_groups":[],"elapsed_seconds":5})";
    store().SetString(CO::KEY_PAZZLE_PREFS, inProgress);
    UseKeys();
    Tap("Down");
    Tap("Down");
    Tap("Return");
    // The dialog's focus opens on How to play, so Return is enough here, where the rate button
    // needed a Down first.
    Tap("Return");  // How to play
    Step(5);
    ASSERT_EQ(loaded().back(), "PazzleScene");
    // The teaching needs some frames to begin after the scene has loaded. The lookup below is
    // dereferenced unchecked, which is why the scene's name is asserted first.
    Step(30);
    auto& tutorial = *engine::Engine::Current().FindComponent<Tutorial>();
    EXPECT_TRUE(tutorial.running()) << "shown again, though it was behind the player";
    // Escape ends the teaching and leaves the grid open, so the arrow keys below move the cursor.
    Tap("Escape");
    EXPECT_FALSE(tutorial.running());
    auto& cursor = *engine::Engine::Current().FindComponent<CursorController>();
    const int side = CO::PRACTICE_SIZE;
    const std::vector<Board::State> picture = PracticePicture(side, side);
    // The picture is stored row by row, so the column is the remainder and the row the quotient:
    // index side + 2 is x 2, y 1. Cells that are not boxes are left untouched, and the grid still
    // counts as solved.
    for (int i = 0; i < side * side; ++i) {
        if (picture[static_cast<std::size_t>(i)] != Board::State::Box) continue;
        // The keys walk the cursor from the last cell to this one, with _pos read again after each
        // tap. The loops end only if a tap really moves the cursor, so the grid must be taking
        // keys by now.
        const int x = i % side, y = i / side;
        while (cursor._pos.x < x) Tap("Right");
        while (cursor._pos.x > x) Tap("Left");
        while (cursor._pos.y < y) Tap("Down");
        while (cursor._pos.y > y) Tap("Up");
        Tap("Z");
    }
    // 180 frames, three seconds at 60 frames a second, cover the way from the last cell back to
    // the title.
    Step(60 * 3);
    EXPECT_EQ(loaded().back(), "TitleScene") << "solved, back to the title";
    // Compared as a whole string, so even the same progress written again with another order or
    // spacing would fail.
    EXPECT_EQ(store().GetString(CO::KEY_PAZZLE_PREFS), inProgress);
    EXPECT_FALSE(store().HasKey(CO::KEY_STAGE_RECORDS_PREFS));
}

}  // namespace

#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "shell/ChildColorChangeButton.h"

namespace {

class ChildTint : public ::testing::Test, public testing_support::EngineFixture {};

TEST_F(ChildTint, DisabledTurnsEveryImageBrownAndEnabledLightYellow) {
    engine::Image& own = engine::ui::MakeImage(canvas(), "Button", {0, 0}, {200, 80}, engine::Color::White());
    engine::Image& icon = engine::ui::MakeImage(own.gameObject(), "Icon", {0, 0}, {40, 40}, engine::Color::White());
    ChildColorChangeButton& button = own.gameObject().AddComponent<ChildColorChangeButton>();
    // Both images are made white, so the colour found after this frame was put there by the
    // component.
    Step();
    EXPECT_EQ(icon.color(), CO::COLOR_ACTIVE_BACK_BUTTON_IMAGE);
    // No frame is stepped after this call or the next one: the tint must change within
    // SetInteractable itself, on the button's own image and on its child.
    button.SetInteractable(false);
    EXPECT_EQ(icon.color(), CO::COLOR_DISABLE_BACK_BUTTON_IMAGE);
    EXPECT_EQ(own.color(), CO::COLOR_DISABLE_BACK_BUTTON_IMAGE);
    button.SetInteractable(true);
    EXPECT_EQ(icon.color(), CO::COLOR_ACTIVE_BACK_BUTTON_IMAGE);
}

}  // namespace

#include "engine/ui/Canvas.h"
#include "shell/UGUIBgFit.h"
#include "engine/input/InputSystem.h"

namespace {

class BackgroundFit : public ::testing::Test, public testing_support::EngineFixture {};

TEST_F(BackgroundFit, TheImageCoversThePortraitAndTheWideScreenAtItsOwnShape) {
    struct Case {
        engine::Vec2 screen;
        engine::Vec2 image;
        engine::Vec2 reference;
        engine::CanvasScaler::Mode mode;
        engine::Vec2 size;
    };
    // Covering means matching one side and letting the other spill over: 1920 high at 0.75 is 1440
    // wide on a screen of 1080, and 2400 wide at 9/16 is 1350 high on a screen of 1080. The
    // reference is a square of the matched side, which makes the scale 1.
    const Case cases[] = {
        // The portrait example: ratio 0.75 on a 1080x1920 screen (0.5625) matches the height.
        {{1080, 1920}, {750, 1000}, {1920, 1920}, engine::CanvasScaler::Mode::MatchHeight, {1440, 1920}},
        // A 20:9 landscape screen is wider than a 16:9 image: it matches the width.
        {{2400, 1080}, {1600, 900}, {2400, 2400}, engine::CanvasScaler::Mode::MatchWidth, {2400, 1350}},
    };
    for (const Case& c : cases) {
        engine::GameObject& background = engine::ui::MakeObject(canvas(), "Background", {0, 0}, c.image);
        UGUIBgFit& fit = background.AddComponent<UGUIBgFit>();
        Step();
        // Fit is given the row's screen directly and the checks follow without a Step, because a
        // frame would fit the picture to the input system's screen again.
        fit.Fit(c.screen);
        const engine::CanvasScaler& scaler = *canvas().GetComponent<engine::CanvasScaler>();
        EXPECT_EQ(scaler.referenceResolution(), c.reference);
        EXPECT_EQ(scaler.mode(), c.mode);
        EXPECT_NEAR(background.rect().sizeDelta().x, c.size.x, 1e-3);
        EXPECT_NEAR(background.rect().sizeDelta().y, c.size.y, 1e-3);
        // One canvas unit is one screen pixel.
        EXPECT_NEAR(canvas().GetComponent<engine::Canvas>()->Fit(c.screen).a, 1, 1e-5);
    }
}

// A window resized: the next frame fits the picture to the new screen.
TEST_F(BackgroundFit, AResizedScreenIsCoveredAgainAtTheNextFrame) {
    engine::GameObject& background = engine::ui::MakeObject(canvas(), "Background", {0, 0}, {1600, 900});
    // Fit is not called in this test; the component has to notice the screen size by itself.
    background.AddComponent<UGUIBgFit>();
    Step();
    EXPECT_NEAR(background.rect().sizeDelta().x, 1920, 1e-3);
    engine().input().SetScreenSize({1024, 768});
    Step();
    // 1024x768 is narrower in shape than 16:9, so the height is matched: 768 * 16 / 9 is about
    // 1365.3 wide, which spills past the 1024.
    EXPECT_NEAR(background.rect().sizeDelta().x, 768 * 16.0f / 9, 1e-2);
    EXPECT_NEAR(background.rect().sizeDelta().y, 768, 1e-3);
    EXPECT_EQ(canvas().GetComponent<engine::CanvasScaler>()->mode(), engine::CanvasScaler::Mode::MatchHeight);
}

}  // namespace

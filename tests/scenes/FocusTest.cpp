// Where the keys' focus opens on every screen and dialog, and where each arrow takes it: one table
// of (screen, keys, focused control) read by the focus group on top.

#include <gtest/gtest.h>

#include <functional>

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/FocusGroup.h"
#include "engine/ui/Selectable.h"
#include "records/ProgressData.h"
#include "shell/DialogHandler.h"
#include "support/GameSupport.h"

namespace {

class Focus : public ::testing::Test, public testing_support::GameFixture {
public:
    // A progress with the first crest open and four of its stages solved, the second sealed.
    void SomeProgress() {
        ProgressData progress;
        progress.points = 100;
        KamonData open{"k001", KamonState::Release, std::vector<StageState>(25, StageState::Incomplete)};
        for (int i : {0, 1, 5, 6}) {
            open.stageStates[static_cast<std::size_t>(i)] = StageState::Complete;
        }
        progress.kamonDatas.push_back(open);
        progress.kamonDatas.push_back({"k002", KamonState::Sealed, std::vector<StageState>(25, StageState::Incomplete)});
        ProgressData::SaveProgressData(progress);
    }
};

TEST_F(Focus, EveryScreenOpensOnItsFirstControlAndTheArrowsGoWhereTheyLie) {
    struct Case {
        const char* screen;
        std::function<void(Focus&)> open;
        std::vector<const char*> keys;
        const char* focused;
    };
    const auto title = [](Focus& f) { f.BootInto("TitleScene", "", 0); };
    const auto list = [](Focus& f) {
        f.BootInto("TitleScene", "", 0);
        f.Tap("Return");
        f.Step(60);
    };
    const auto map = [](Focus& f) { f.BootInto("StageScene", "k001", 0); };
    const auto settings = [](Focus& f) {
        f.BootInto("TitleScene", "", 0);
        f.Tap("Down");
        f.Tap("Return");
        f.Step(2);
    };
    const auto about = [](Focus& f) {
        f.BootInto("TitleScene", "", 0);
        f.Tap("Down");
        f.Tap("Down");
        f.Tap("Return");
        f.Step(2);
    };
    const auto unlock = [list](Focus& f) {
        list(f);
        f.Tap("Right");
        f.Tap("Return");
        f.Step(2);
    };
    // The title's menu buttons are Start, Settings and About; a list row's cells are Crest0 to
    // Crest4; k001's stages 4, 7 and 8 are open (not to play) and 5 and 6 solved, so Right from stage
    // 2 goes to stage 3 and Down to stage 9, the nearest below.
    const Case cases[] = {
        {"title", title, {}, "Start"}, {"title", title, {"Down"}, "Settings"}, {"title", title, {"Down", "Down", "Down"}, "About"},
        {"list", list, {}, "Crest0"}, {"list", list, {"Right"}, "Crest1"}, {"list", list, {"Up"}, "Crest0"}, {"list", list, {"Down"}, "Crest0"},
        {"map", map, {}, "Stage2"}, {"map", map, {"Right"}, "Stage3"}, {"map", map, {"Down"}, "Stage9"}, {"map", map, {"Up"}, "Stage2"},
        {"map", map, {"Right", "Right", "Right"}, "Back"},
        {"settings", settings, {}, "Bgm"}, {"settings", settings, {"Down"}, "BgmSlider"}, {"settings", settings, {"Up"}, "Bgm"},
        {"about", about, {}, "HowToPlayButton"}, {"about", about, {"Down"}, "RateButton"},
        {"about", about, {"Down", "Down", "Down", "Down"}, "BackButton"},
        {"unlock", unlock, {}, "OkButton"}, {"unlock", unlock, {"Right"}, "NgButton"}, {"unlock", unlock, {"Right", "Left"}, "OkButton"},
    };
    for (const auto& c : cases) {
        Restart();
        SomeProgress();
        UseKeys();
        c.open(*this);
        for (const char* key : c.keys) {
            Tap(key);
        }
        Step(2);
        EXPECT_EQ(Focused(), c.focused) << c.screen << " after " << c.keys.size() << " keys";
    }
}

// A player with a mouse or a finger never sees the outline; it shows from the first key, and a
// press of a pointer hides it again.
TEST_F(Focus, TheOutlineShowsOnlyWhileKeysAreInUse) {
    struct Case {
        const char* screen;
        std::function<void(Focus&)> open;
    };
    const Case cases[] = {
        {"title", [](Focus& f) { f.BootInto("TitleScene", "", 0); }},
        {"map", [](Focus& f) { f.BootInto("StageScene", "k001", 0); }},
        {"question", [](Focus& f) {
             f.BootInto("TitleScene", "", 0);
             DialogHandler::ShowDialog("T", "D", "Yes", "No");
             f.Step(2);
         }},
    };
    const auto outlineShown = [] {
        const engine::FocusGroup* top = engine::FocusGroup::Top();
        return top != nullptr && top->outline() != nullptr && top->outline()->activeSelf();
    };
    for (const auto& c : cases) {
        Restart();
        SomeProgress();
        c.open(*this);
        Step(2);
        EXPECT_FALSE(outlineShown()) << c.screen << ": not before a key";
        Tap("F12");
        EXPECT_TRUE(outlineShown()) << c.screen << ": from the first key";
        engine().input().Queue(engine::PointerEvent{engine::PointerEvent::Kind::Down, 7, {5, 1075}});
        Step();
        engine().input().Queue(engine::PointerEvent{engine::PointerEvent::Kind::Up, 7, {5, 1075}});
        Step();
        EXPECT_FALSE(outlineShown()) << c.screen << ": a press of a pointer hides it";
    }
}

}  // namespace

#include "scenes/GameScenes.h"

#include "const/CO.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Platform.h"
#include "engine/res/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/Button.h"
#include "scenes/ShowcaseScene.h"
#include "shell/Localize.h"

namespace scenes {

void RegisterGameScenes(engine::Engine& engine) {
    // Every text button takes touches over 48 CSS pixels each way on a phone whose page is 360
    // pixels high (the screens' 1080-unit canvas).
    engine::ui::SetLeastTouchSize({kLeastTouch, kLeastTouch});
    // Every button of every screen clicks as it is pressed, through the sound effects' group (their
    // switch and volume).
    engine::Button::SetEveryPress([](engine::Button&) {
        engine::AudioSystem& audio = engine::Engine::Current().audio();
        if (const auto clip = audio.Clip(engine::Resources::FilePath("sounds/button.ogg"))) {
            audio.device().Play(*clip, engine::MixerGroup::Effects, false);
        }
    });
    engine.RegisterScene(std::string(CO::TITLE_SCENE), BuildTitleScene);
    engine.RegisterScene(std::string(CO::STAGE_SCENE), BuildStageScene);
    engine.RegisterScene(std::string(CO::PAZZLE_SCENE), BuildPazzleScene);
    engine.RegisterScene("Showcase", BuildShowcaseScene);
}

void ScreenShown(const std::string& screen) {
    engine::PlatformServices& platform = engine::Platform::Get();
    platform.ScreenShown(screen, screen == CO::TITLE_SCENE);
    platform.KeepScreenOn(screen == CO::PAZZLE_SCENE);
    const char* name = screen == CO::TITLE_SCENE                          ? "SPOKEN_SCREEN_TITLE"
                       : screen == kCollectionScreen                      ? "SPOKEN_SCREEN_COLLECTION"
                       : screen == CO::STAGE_SCENE                        ? "SPOKEN_SCREEN_STAGES"
                       : screen == CO::PAZZLE_SCENE                       ? "SPOKEN_SCREEN_PUZZLE"
                                                                          : nullptr;
    if (name != nullptr) {
        platform.Announce(Localize::Get(name));
    }
}

}  // namespace scenes

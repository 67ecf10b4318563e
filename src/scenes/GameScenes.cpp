/*
 * Pairs scene names with their builder functions, which are passed on uncalled.
 */
#include "scenes/GameScenes.h"

#include "const/CO.h"
#include "scenes/ShowcaseScene.h"

namespace scenes {

void RegisterGameScenes(engine::Engine& engine) {
    // The puzzle's flow leaves by the same TITLE_SCENE and STAGE_SCENE constants, so register
    // those scenes under them.
    engine.RegisterScene(std::string(CO::TITLE_SCENE), BuildTitleScene);
    engine.RegisterScene(std::string(CO::STAGE_SCENE), BuildStageScene);
    engine.RegisterScene(std::string(CO::PAZZLE_SCENE), BuildPazzleScene);
    engine.RegisterScene("Showcase", BuildShowcaseScene);
}

}  // namespace scenes

#pragma once

#include "engine/core/Engine.h"

namespace scenes {

// Registers "TitleScene", "StageScene" and "PazzleScene" (and the engine showcase) with the engine,
// and gives every button its sound.
void RegisterGameScenes(engine::Engine& engine);

void BuildTitleScene(engine::Scene& scene);
void BuildStageScene(engine::Scene& scene);
void BuildPazzleScene(engine::Scene& scene);

}  // namespace scenes

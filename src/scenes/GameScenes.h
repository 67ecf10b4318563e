#pragma once

#include "engine/core/Engine.h"

namespace scenes {

// Registers "TitleScene", "StageScene" and "PazzleScene" (and the engine showcase) with the engine,
// and gives every button its sound.
void RegisterGameScenes(engine::Engine& engine);

// Tells the platform the screen now shown (a scene's name, or the title scene's collection):
// whether it is the title (the browser's Back leaves from there), that the display stays on while a
// puzzle is open, and its name for a screen reader.
void ScreenShown(const std::string& screen);
// What a key takes touches over, at least, each way, in canvas units.
inline constexpr float kLeastTouch = 150;
inline constexpr const char* kCollectionScreen = "Collection";

void BuildTitleScene(engine::Scene& scene);
void BuildStageScene(engine::Scene& scene);
void BuildPazzleScene(engine::Scene& scene);

}  // namespace scenes

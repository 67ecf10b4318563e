#pragma once

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace scenes {

// The plain screen the title and the crest's screen share until their own screens exist: the
// background, a title, a caption and two buttons.
struct PlainScreen {
    engine::Text* caption;
    engine::Button* first;
    engine::Button* second;
};

PlainScreen MakePlainScreen(engine::Scene& scene, const std::string& title);

}  // namespace scenes

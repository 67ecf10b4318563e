#pragma once

#include <memory>
#include <string>

#include "engine/res/Resources.h"

// The game's interface pictures, by name under "ui/" in the assets ("disc", "cursor", "light"...).
inline std::shared_ptr<const engine::Sprite> UiSprite(const std::string& name) {
    return engine::Resources::LoadSprite("ui/" + name);
}

#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class CommonScript;

// A whole crest of size units drawn from its 25 stage parts, five by five, as pixel art in colour,
// centred on parent; the parts show nothing until ShowCrest fills them.
std::vector<engine::Image*> MakeCrestPicture(engine::GameObject& parent, float size, engine::Color color);
// Shows every part of crest, as a complete crest shows it.
void ShowCrest(const std::vector<engine::Image*>& parts, const CommonScript& common, const std::string& crest);

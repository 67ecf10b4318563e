#pragma once

#include <string>
#include <vector>

#include "Shapes.h"

namespace content {

// One crest design: its key name, its Japanese display name and its picture.
struct CrestDesign {
    std::string name;
    std::string jpnName;
    shapes::Shape picture;
};

// Every crest of the game, in the game's order.
std::vector<CrestDesign> AllCrests();

}  // namespace content

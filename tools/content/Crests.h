#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Shapes.h"

namespace content {

// One crest design: its key name, its display name in each language and its picture.
struct CrestDesign {
    std::string name;
    std::string jpnName;
    std::string engName;
    std::string chnName;
    std::string korName;
    shapes::Shape picture;
};

// A crest's display name in each language the game speaks.
struct Names {
    std::string jpn;
    std::string eng;
    std::string chn;
    std::string kor;
};

// Adds a crest under the next free key name.
using CrestAdder = std::function<void(const Names&, shapes::Shape)>;

// The crests of the second collection, added after the first ones.
void AddMoreCrests(const CrestAdder& add);

// Every crest of the game, in the order they were added (each one's number names it).
std::vector<CrestDesign> AllCrests();

}  // namespace content

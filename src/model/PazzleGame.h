#pragma once

#include <memory>

#include "model/Picmi.h"

// The game of one puzzle as it travels between the puzzle scene's states.
struct PazzleGame {
    std::shared_ptr<Picmi> game;
};

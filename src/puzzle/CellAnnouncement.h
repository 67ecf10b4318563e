#pragma once

#include <string>

#include "model/Picmi.h"

// What a screen reader is told when the cursor comes to a cell: its row and column (counted from
// one), what the player has put in it, and the hint numbers of its row and of its column, in the
// player's language.
std::string CellAnnouncement(const Picmi& game, CellPosition cell);

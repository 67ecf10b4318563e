#pragma once

#include <vector>

#include "model/Board.h"

// The practice grid of "How to play": a small picture (a house of 8 by 8 cells) in the grid's top
// left corner; the rest of its lines are empty and start crossed, so the grid plays small.
// Line logic solves it. Row after row, width by height.
std::vector<Board::State> PracticePicture(int width, int height);

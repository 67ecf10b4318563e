#pragma once

#include <vector>

#include "StageRating.h"

namespace checker {

// The middle value, or the mean of the two middle ones; 0 for none.
double Median(std::vector<double> values);

// The ink of a square picture of side cells that lies outside every 3 by 3 block of ink: strokes
// thinner than 3 pixels.
Picture ThinInk(const Picture& picture, int side);

// The share of a picture's ink in strokes thinner than 3 pixels; 0 for a picture without ink.
double ThinInkShare(const Picture& picture, int side);

}  // namespace checker

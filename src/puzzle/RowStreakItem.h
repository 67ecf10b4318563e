#pragma once

#include "puzzle/HintLines.h"

// The hint numbers of one row, side by side.
class RowStreakItem final : public HintLine<HintAxis::Row> {};

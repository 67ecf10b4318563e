#pragma once

#include "puzzle/HintLines.h"

// The hint numbers of one column, stacked.
class ColStreakItem final : public HintLine<HintAxis::Column> {};

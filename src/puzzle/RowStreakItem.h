#pragma once

#include "model/Picmi.h"
#include "puzzle/StreakItem.h"

class RowStreakItem final : public StreakItem {
public:
    void Init(Picmi& game, int y, float width, float height, float hintsize, int maxCount);
    SolvedState Change(bool isFocus) override;
};

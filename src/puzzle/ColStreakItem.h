#pragma once

#include "model/Picmi.h"
#include "puzzle/StreakItem.h"

class ColStreakItem final : public StreakItem {
public:
    void Init(Picmi& game, int x, float width, float height, float hintsize, int maxCount);
    SolvedState Change(bool isFocus) override;
};

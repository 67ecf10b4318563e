#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "model/Picmi.h"
#include "puzzle/StreakItem.h"

class ColStreakItem;

// The column hints: one line per column.
class ColumnHintsAreaController : public engine::Component {
public:
    engine::Template _colStreakTemplate;
    int _focusX = 0;

    void Init(Picmi& game, float tilesize, float hintsize, int maxCount);
    void setFocusX(int x) { _focusX = x; }
    StreakItem::SolvedState ChangeStreaks(int x);
    void StartAnime(int x, float timing);
    void CancelAnime(int x);
    ColStreakItem& line(int x) const;

private:
    std::vector<engine::GameObject*> _colStreakItem;
    Picmi* _game = nullptr;
};

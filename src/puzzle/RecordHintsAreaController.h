#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "model/Picmi.h"
#include "puzzle/StreakItem.h"

class RowStreakItem;

// The row hints ("record" means row): one line per row.
class RecordHintsAreaController : public engine::Component {
public:
    engine::Template _rowStreakTemplate;
    int _focusY = 0;

    void Init(Picmi& game, float tilesize, float hintsize, int maxCount);
    void setFocusY(int y) { _focusY = y; }
    StreakItem::SolvedState ChangeStreaks(int y);
    void StartAnime(int y, float timing);
    void CancelAnime(int y);
    RowStreakItem& line(int y) const;

private:
    std::vector<engine::GameObject*> _rowStreakItem;
    Picmi* _game = nullptr;
};

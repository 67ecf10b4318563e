/*
 * Places the hint line of one row and fills it; Init stores the game and index that Change needs.
 */
#include "puzzle/RowStreakItem.h"

#include "engine/core/GameObject.h"

void RowStreakItem::Init(Picmi& game, int y, float width, float height, float hintsize, int maxCount) {
    _game = &game;
    _index = y;
    gameObject().SetAsLastSibling();
    // Rows go downwards, so y is negated: row 2 at height 30 sits at -60.
    rect().PlaceTopLeft({0, -static_cast<float>(y) * height}, {width, height});
    rect().SetLocalScale({1, 1});
    BuildHints(*game.getRowStreak(y), hintsize, maxCount, true);
}

StreakItem::SolvedState RowStreakItem::Change(bool isFocus) { return Reevaluate(*_game->getRowStreak(_index), isFocus); }

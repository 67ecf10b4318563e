/*
 * Binds one hint line to column x of a game, places it x widths from the left, and re-evaluates it
 * on demand against that column's current streaks.
 */
#include "puzzle/ColStreakItem.h"

#include "engine/core/GameObject.h"

void ColStreakItem::Init(Picmi& game, int x, float width, float height, float hintsize, int maxCount) {
    _game = &game;
    _index = x;
    gameObject().SetAsLastSibling();
    rect().PlaceTopLeft({static_cast<float>(x) * width, 0}, {width, height});
    rect().SetLocalScale({1, 1});
    BuildHints(*game.getColStreak(x), hintsize, maxCount, false);
}

StreakItem::SolvedState ColStreakItem::Change(bool isFocus) { return Reevaluate(*_game->getColStreak(_index), isFocus); }

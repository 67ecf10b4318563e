/*
 * Sizes the column hint area to the space the grid leaves, rebuilds one line per column from the
 * template, and passes later calls to the line at the given index.
 */
#include "puzzle/ColumnHintsAreaController.h"

#include "const/CO.h"
#include "engine/core/GameObject.h"
#include "puzzle/ColStreakItem.h"
#include "puzzle/ViewItems.h"

void ColumnHintsAreaController::Init(Picmi& game, float tilesize, float hintsize, int maxCount) {
    _game = &game;
    // With an area of 100, say, and 5 rows of 12, the hints get 40.
    const float lineHeight = CO::PAZZLE_AREA_SIZE - static_cast<float>(game.height()) * tilesize;
    rect().SetSizeDelta({static_cast<float>(game.width()) * tilesize, lineHeight});
    const auto init = [&](ColStreakItem& line, int x) { line.Init(game, x, tilesize, lineHeight, hintsize, maxCount); };
    view_items::Rebuild<ColStreakItem>(_colStreakItem, _colStreakTemplate, gameObject(), game.width(), init);
}

ColStreakItem& ColumnHintsAreaController::line(int x) const {
    return view_items::ItemAt<ColStreakItem>(_colStreakItem, static_cast<size_t>(x));
}

void ColumnHintsAreaController::StartAnime(int x, float timing) { line(x).StartAnime(timing); }

void ColumnHintsAreaController::CancelAnime(int x) { line(x).CancelAnime(); }

// _focusX must already hold the new column here, or the wrong line is evaluated as focused.
StreakItem::SolvedState ColumnHintsAreaController::ChangeStreaks(int x) { return line(x).Change(x == _focusX); }

/*
 * Sizes the area of the row hints, builds one line per row and passes flashes and re-evaluations
 * on to the line of row y. Init has to run first, as it builds the lines the other methods look
 * up.
 */
#include "puzzle/RecordHintsAreaController.h"

#include "const/CO.h"
#include "engine/core/GameObject.h"
#include "puzzle/RowStreakItem.h"
#include "puzzle/ViewItems.h"

void RecordHintsAreaController::Init(Picmi& game, float tilesize, float hintsize, int maxCount) {
    _game = &game;
    // The hints get the width the grid leaves: 10 columns at tile size 30 take 300 off the area.
    const float lineWidth = CO::PAZZLE_AREA_SIZE - static_cast<float>(game.width()) * tilesize;
    rect().SetSizeDelta({lineWidth, static_cast<float>(game.height()) * tilesize});
    const auto init = [&](RowStreakItem& line, int y) { line.Init(game, y, lineWidth, tilesize, hintsize, maxCount); };
    view_items::Rebuild<RowStreakItem>(_rowStreakItem, _rowStreakTemplate, gameObject(), game.height(), init);
}

RowStreakItem& RecordHintsAreaController::line(int y) const {
    return view_items::ItemAt<RowStreakItem>(_rowStreakItem, static_cast<size_t>(y));
}

void RecordHintsAreaController::StartAnime(int y, float timing) { line(y).StartAnime(timing); }

void RecordHintsAreaController::CancelAnime(int y) { line(y).CancelAnime(); }

StreakItem::SolvedState RecordHintsAreaController::ChangeStreaks(int y) { return line(y).Change(y == _focusY); }

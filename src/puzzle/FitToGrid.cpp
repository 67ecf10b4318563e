/*
 * Checks all four links by name before using any, then passes the tiles area's size and the cell
 * size on; both are read once, so they must be final by then.
 */
#include "puzzle/FitToGrid.h"

#include "const/CO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "puzzle/GridLines.h"
#include "puzzle/StartPazzle.h"

void FitToGrid::OnStateBegin() {
    engine::Required(_StartPazzle, "FitToGrid._StartPazzle");
    engine::Required(_TilesArea, "FitToGrid._TilesArea");
    engine::Required(_CompleteArea, "FitToGrid._CompleteArea");
    engine::Required(_Grid, "FitToGrid._Grid");
    _CompleteArea->rect().SetSizeDelta(_TilesArea->rect().sizeDelta());
    _Grid->SetGrid(CO::GRID_WIDTH, CO::GRID_HEIGHT, _StartPazzle->tilesize());
}

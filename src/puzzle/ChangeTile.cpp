/*
 * Passes the slot's value on without checking the cell's current state.
 */
#include "puzzle/ChangeTile.h"

#include "puzzle/CursorController.h"

void ChangeTile::OnStateBegin() { _cursor->ChangeTileStatus(_PostTileStatus.Value()); }

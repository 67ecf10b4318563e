#include "puzzle/ChangeTileLongClick.h"

#include "puzzle/CursorController.h"

void ChangeTileLongClick::OnStateBegin() {
    if (_IsMove.Value() && _cursor->GetTileStatus() == _PreTileStatus.Value()) {
        _cursor->ChangeTileStatus(_PostTileStatus.Value(), false);  // painting goes on with the press
    }
}

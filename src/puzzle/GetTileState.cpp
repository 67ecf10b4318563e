/*
 * Reads the cursor's cell once per calculation, so both outputs always describe the same state.
 */
#include "puzzle/GetTileState.h"

using State = Board::State;

GetTileState::GetTileState(CursorController& cursor) : m_cursor(&cursor) {
    Owns(_PreTileStatus);
    Owns(_PostTileStatus);
}

void GetTileState::OnCalculate() {
    const State pre = m_cursor->GetTileStatus();
    _PreTileStatus.SetValue(pre);
    _PostTileStatus.SetValue(CursorController::GetPostTileStatus(pre, _EnterKeyState.Value()));
}

#pragma once

#include "engine/fsm/Slots.h"
#include "model/Board.h"
#include "puzzle/CursorHandler.h"

// On entering: while painting (_IsMove), sets the cursor cell to _PostTileStatus if it still holds
// _PreTileStatus; the change joins the step the press began.
class ChangeTileLongClick : public CursorHandler {
public:
    engine::fsm::Flexible<Board::State> _PreTileStatus{Board::State::Nothing};
    engine::fsm::Flexible<Board::State> _PostTileStatus{Board::State::Nothing};
    engine::fsm::Flexible<bool> _IsMove{false};

protected:
    void OnStateBegin() override;
};

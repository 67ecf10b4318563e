#pragma once

#include "engine/fsm/Slots.h"
#include "model/Board.h"
#include "puzzle/CursorHandler.h"

// On entering: sets the cursor cell to _PostTileStatus.
class ChangeTile : public CursorHandler {
public:
    engine::fsm::Flexible<Board::State> _PostTileStatus{Board::State::Nothing};

protected:
    void OnStateBegin() override;
};

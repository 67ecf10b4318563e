#pragma once

#include "engine/fsm/Slots.h"
#include "puzzle/CursorController.h"

// A calculator, recomputed on every read: what painting makes of the cells that held the pressed
// cell's state (_PreTileStatus) when the action key's half is _EnterKeyState.
class GetPaintChange : public engine::fsm::Calculator {
public:
    GetPaintChange() { Owns(_PostTileStatus); }
    engine::fsm::Flexible<Board::State> _PreTileStatus{Board::State::Nothing};
    CursorController::FlexibleEnterKeyStatus _EnterKeyState{CursorController::ENTER_KEY_STATUS::NONE};
    engine::fsm::OutputSlot<Board::State> _PostTileStatus;
    void OnCalculate() override {
        _PostTileStatus.SetValue(CursorController::GetPostTileStatus(_PreTileStatus.Value(), _EnterKeyState.Value()));
    }
    bool AlwaysOutOfDate() const override { return true; }
};

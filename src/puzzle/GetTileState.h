#pragma once

#include "engine/core/Object.h"
#include "engine/fsm/Slots.h"
#include "puzzle/CursorController.h"

// A calculator, recomputed on every read: the cursor cell's state and what the action key makes of it.
class GetTileState : public engine::fsm::Calculator {
public:
    explicit GetTileState(CursorController& cursor);
    CursorController::FlexibleEnterKeyStatus _EnterKeyState{CursorController::ENTER_KEY_STATUS::NONE};
    engine::fsm::OutputSlot<Board::State> _PreTileStatus;
    engine::fsm::OutputSlot<Board::State> _PostTileStatus;
    void OnCalculate() override;
    bool AlwaysOutOfDate() const override { return true; }

private:
    engine::Ref<CursorController> m_cursor;
};

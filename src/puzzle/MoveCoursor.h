#pragma once

#include "engine/fsm/Slots.h"
#include "puzzle/CursorController.h"
#include "puzzle/CursorHandler.h"

// On entering: moves the cursor by the cross key's direction.
class MoveCoursor : public CursorHandler {
public:
    CursorController::FlexibleCrossKeyStatus _CrossKeyState{CursorController::CROSS_KEY_STATUS::NONE};
    engine::fsm::Flexible<bool> _Warp{false};

protected:
    void OnStateBegin() override;
};

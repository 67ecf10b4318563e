#pragma once

#include "engine/fsm/Slots.h"
#include "engine/fsm/StateMachine.h"
#include "puzzle/CursorController.h"

// Follows _NextState once the cross key has stayed in the same direction for _Seconds on the chosen
// clock, and _BackState as soon as it changes.
class CheckLongClick : public engine::fsm::StateBehaviour {
public:
    int _TimeType = 0;  // 0 scaled game time, 1 unscaled game time, 2 real time
    engine::fsm::Flexible<float> _Seconds{0.0f};
    CursorController::FlexibleCrossKeyStatus _CrossKeyState{CursorController::CROSS_KEY_STATUS::NONE};
    CursorController::FlexibleCrossKeyStatus _PreCrossKeyState{CursorController::CROSS_KEY_STATUS::NONE};
    engine::fsm::StateLink _NextState;
    engine::fsm::StateLink _BackState;

protected:
    void OnStateBegin() override;
    void OnStateUpdate() override;

private:
    double Now() const;
    double _BeginTime = 0;
    float _Duration = 0;
};

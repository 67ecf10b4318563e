#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/fsm/StateMachine.h"
#include "engine/rx/Watchers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "frame/SingletonComponent.h"
#include "model/Picmi.h"

class RecordHintsAreaController;
class ColumnHintsAreaController;
class Vibration;

// The cursor on one cell of the grid, with the two guide bars that mark its row and column.
class CursorController : public engine::Component {
public:
    // The cross key's state.
    enum class CROSS_KEY_STATUS : int { NONE = 0, UP = 1, RIGHT = 2, DOWN = 3, LEFT = 4 };
    // The action key's state: the upper half fills, the lower half crosses.
    enum class ENTER_KEY_STATUS : int { NONE = 0, SPACE = 1, SHIFT = 2 };

    using FlexibleCrossKeyStatus = engine::fsm::Flexible<CROSS_KEY_STATUS>;
    using FlexibleEnterKeyStatus = engine::fsm::Flexible<ENTER_KEY_STATUS>;
    using InputSlotCrossKeyStatus = engine::fsm::InputSlot<CROSS_KEY_STATUS>;
    using InputSlotEnterKeyStatus = engine::fsm::InputSlot<ENTER_KEY_STATUS>;
    using OutputSlotCrossKeyStatus = engine::fsm::OutputSlot<CROSS_KEY_STATUS>;
    using OutputSlotEnterKeyStatus = engine::fsm::OutputSlot<ENTER_KEY_STATUS>;

    // Set in the scene.
    engine::GameObject* _recordBar = nullptr;  // marks the cursor's column
    engine::GameObject* _columnBar = nullptr;  // marks the cursor's row
    engine::GameObject* _recordHintsArea = nullptr;
    engine::GameObject* _columnHintsArea = nullptr;
    engine::GameObject* _vibrationManager = nullptr;

    CellPosition _pos;

    void init(Picmi& game, float tilesize, bool lineGuid);
    void DisplayCoursor(CellPosition oldPos);
    void Move(CROSS_KEY_STATUS input, bool warp);
    Board::State GetTileStatus() const;
    static Board::State GetPostTileStatus(Board::State nowTileStatus, ENTER_KEY_STATUS input);
    void ChangeTileStatus(Board::State tileStatus);

protected:
    void Awake() override;

private:
    float _tilesize = 0;
    Picmi* _game = nullptr;
    engine::Image* _recordBarImage = nullptr;
    engine::Image* _columnBarImage = nullptr;
    RecordHintsAreaController* _recordHintsAreaController = nullptr;
    ColumnHintsAreaController* _columnHintsAreaController = nullptr;
    Vibration* _vibration = nullptr;
};

// Haptic feedback: a click on every move and change, a success pulse on a solved line, after which
// clicks are silent for a second.
class Vibration : public SingletonComponent<Vibration> {
public:
    void ClickVibration();
    void SolveVibration();
    void DelayMethod() { _isVibration = false; }
    bool suppressed() const { return _isVibration; }

private:
    bool _isVibration = false;
};

// What the two on-screen keys share: one finger holds the key at a time.
class KeyScript : public engine::Component {
public:
    void touch_began(engine::PointerEventData& data);
    void touch_move(engine::PointerEventData& data);
    void touch_ended(engine::PointerEventData& data);
    void touch_canceled(engine::PointerEventData& data);
    // Evaluates an offset from the key's centre, in world units, y up.
    virtual void key_action(float x, float y) = 0;
    // Releases the key.
    void reset();
    bool held() const { return is_touch; }
    int finger() const { return finger_id; }

protected:
    void Awake() override;
    void OnEnable() override { reset(); }
    void OnDisable() override { reset(); }
    virtual void SetImageColor() = 0;
    virtual void Release() = 0;
    void Evaluate(engine::Vec2 screen);

    engine::fsm::ParameterContainer* _parameterContainer = nullptr;
    bool is_touch = false;
    int finger_id = -1;
};

// The cross key: four sectors of 60 degrees round a dead zone.
class CrossKeyScript : public KeyScript {
public:
    engine::Image* _uImage = nullptr;
    engine::Image* _dImage = nullptr;
    engine::Image* _lImage = nullptr;
    engine::Image* _rImage = nullptr;
    CursorController::CROSS_KEY_STATUS kstatus = CursorController::CROSS_KEY_STATUS::NONE;

    void key_action(float x, float y) override;
    // The direction of an offset from the centre, in world units.
    static CursorController::CROSS_KEY_STATUS Direction(float x, float y);

protected:
    void SetImageColor() override;
    void Release() override { kstatus = CursorController::CROSS_KEY_STATUS::NONE; }
};

// The action key: the upper half fills, the lower half crosses, a band across the middle does nothing.
class EnterKeyScript : public KeyScript {
public:
    engine::Image* _spImage = nullptr;
    engine::Image* _shImage = nullptr;
    CursorController::ENTER_KEY_STATUS kstatus = CursorController::ENTER_KEY_STATUS::NONE;

    void key_action(float x, float y) override;
    static CursorController::ENTER_KEY_STATUS Half(float dy);

protected:
    void SetImageColor() override;
    void Release() override { kstatus = CursorController::ENTER_KEY_STATUS::NONE; }
};

// The state handlers of the cursor's graph. Each finds the CursorController on the object that
// carries its state machine.
class CursorHandler : public engine::fsm::StateBehaviour {
protected:
    void OnStateAwake() override;
    CursorController* _cursor = nullptr;
};

// On entering: moves the cursor by the cross key's direction.
class MoveCoursor : public CursorHandler {
public:
    CursorController::FlexibleCrossKeyStatus _CrossKeyState{CursorController::CROSS_KEY_STATUS::NONE};
    engine::fsm::Flexible<bool> _Warp{false};

protected:
    void OnStateBegin() override;
};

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

// On entering: sets the cursor cell to _PostTileStatus.
class ChangeTile : public CursorHandler {
public:
    engine::fsm::Flexible<Board::State> _PostTileStatus{Board::State::Nothing};

protected:
    void OnStateBegin() override;
};

// On entering: while painting (_IsMove), sets the cursor cell to _PostTileStatus if it still holds
// _PreTileStatus.
class ChangeTileLongClick : public CursorHandler {
public:
    engine::fsm::Flexible<Board::State> _PreTileStatus{Board::State::Nothing};
    engine::fsm::Flexible<Board::State> _PostTileStatus{Board::State::Nothing};
    engine::fsm::Flexible<bool> _IsMove{false};

protected:
    void OnStateBegin() override;
};

// The cell-state wrappers of the state machine.
namespace board_wrappers {
using FlexibleState = engine::fsm::Flexible<Board::State>;
using InputSlotState = engine::fsm::InputSlot<Board::State>;
using OutputSlotState = engine::fsm::OutputSlot<Board::State>;
}  // namespace board_wrappers

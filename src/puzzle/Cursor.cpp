/*
 * Carries input from two on-screen keys to the puzzle grid. The finger that holds a key gives an
 * offset from its centre, which becomes a direction or a half and is stored as a parameter. The
 * state behaviours take directions, halves and cell states from their inputs and call the cursor
 * to move or to change its cell. The cursor writes to the board and has the hint lines of the
 * cells it leaves and enters re-evaluated. Its Awake must run before init, and init before a move,
 * because they supply the components and the game used later.
 */
#include "puzzle/Cursor.h"

#include <cmath>

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "puzzle/HintViews.h"

using Key = CursorController::CROSS_KEY_STATUS;
using Half = CursorController::ENTER_KEY_STATUS;
using State = Board::State;

void CursorController::Awake() {
    _recordBarImage = _recordBar->GetComponent<engine::Image>();
    _columnBarImage = _columnBar->GetComponent<engine::Image>();
    _recordHintsAreaController = _recordHintsArea->GetComponent<RecordHintsAreaController>();
    _columnHintsAreaController = _columnHintsArea->GetComponent<ColumnHintsAreaController>();
    _vibration = _vibrationManager->GetComponent<Vibration>();
}

void CursorController::init(Picmi& game, float tilesize, bool lineGuid) {
    _tilesize = tilesize;
    _game = &game;
    rect().SetSizeDelta({tilesize, tilesize});
    // Each bar becomes one tile thick across the line it marks and keeps its other dimension.
    _recordBar->rect().SetSizeDelta({tilesize, _recordBar->rect().sizeDelta().y});
    _columnBar->rect().SetSizeDelta({_columnBar->rect().sizeDelta().x, tilesize});
    _recordBarImage->SetEnabled(lineGuid);
    _columnBarImage->SetEnabled(lineGuid);
    const CellPosition old = _pos;
    _pos = {CO::GRID_START_X, CO::GRID_START_Y};
    DisplayCoursor(old);
}

void CursorController::DisplayCoursor(CellPosition oldPos) {
    const float x = static_cast<float>(_pos.x) * _tilesize;
    // Rows count downwards while y points up: row 2 with tiles of 30 lies at y = -60.
    const float y = -static_cast<float>(_pos.y) * _tilesize;
    rect().SetAnchoredPosition({x, y});
    _recordBar->rect().SetAnchoredPosition({x, 0});
    _columnBar->rect().SetAnchoredPosition({0, y});
    // The focus moves before the lines are re-evaluated, so that the line left behind loses it and
    // the new one gains it. If the row did not change, both calls name the same line.
    _recordHintsAreaController->_focusY = _pos.y;
    _recordHintsAreaController->ChangeStreaks(oldPos.y);
    _recordHintsAreaController->ChangeStreaks(_pos.y);
    _columnHintsAreaController->_focusX = _pos.x;
    _columnHintsAreaController->ChangeStreaks(oldPos.x);
    _columnHintsAreaController->ChangeStreaks(_pos.x);
}

// Steps first, possibly off the grid, and then brings the position back into range before anything
// reads the board with it.
void CursorController::Move(CROSS_KEY_STATUS input, bool warp) {
    const CellPosition old = _pos;
    switch (input) {
        case Key::UP: --_pos.y; break;
        case Key::RIGHT: ++_pos.x; break;
        case Key::DOWN: ++_pos.y; break;
        case Key::LEFT: --_pos.x; break;
        case Key::NONE: break;
    }
    const int width = _game->width(), height = _game->height();
    if (warp) {
        // A step over an edge comes back at the opposite one: on a grid 10 wide, x = 10 becomes 0
        // and x = -1 becomes 9.
        _pos.x = _pos.x >= width ? 0 : _pos.x < 0 ? width - 1 : _pos.x;
        _pos.y = _pos.y >= height ? 0 : _pos.y < 0 ? height - 1 : _pos.y;
    } else {
        _pos.x = std::clamp(_pos.x, 0, width - 1);
        _pos.y = std::clamp(_pos.y, 0, height - 1);
    }
    // A step that was clamped back to the same cell gives no click.
    if (_pos != old) {
        _vibration->ClickVibration();
    }
    DisplayCoursor(old);
}

State CursorController::GetTileStatus() const { return _game->stateAt(_pos.x, _pos.y); }

// Either half clears a cell that is not empty, so SHIFT on a Box gives Nothing, not Cross; a cross
// takes a second press.
State CursorController::GetPostTileStatus(State nowTileStatus, ENTER_KEY_STATUS input) {
    if (nowTileStatus != State::Nothing) {
        return State::Nothing;
    }
    switch (input) {
        case Half::SPACE: return State::Box;
        case Half::SHIFT: return State::Cross;
        case Half::NONE: return State::Nothing;
    }
    return State::Nothing;
}

void CursorController::ChangeTileStatus(State tileStatus) {
    // Saving has to come before the write, so that it sees the board without this change.
    _game->saveState();
    _game->setState(_pos.x, _pos.y, tileStatus);
    _vibration->ClickVibration();
}

void Vibration::ClickVibration() {
    if (!_isVibration) {
        engine::Haptics::Play(engine::HapticPattern::MediumImpact);
    }
}

void Vibration::SolveVibration() {
    engine::Haptics::Play(engine::HapticPattern::Success);
    _isVibration = true;
    engine::Engine& engine = engine::Engine::Current();
    engine::Time& time = engine.time();
    // The mute is timed on the real-time clock, so slowing or pausing game time does not lengthen
    // it.
    engine.timers().After(this, 1.0, [&time] { return time.realtimeSinceStartup(); }, [this] { _isVibration = false; });
}

void KeyScript::Awake() { _parameterContainer = gameObject().GetComponent<engine::fsm::ParameterContainer>(); }

void KeyScript::Evaluate(engine::Vec2 screen) {
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (canvas == nullptr) {
        return;
    }
    const engine::Vec2 offset = canvas->ScreenToWorld(screen) - engine::WorldPosition(*this);
    key_action(offset.x, offset.y);
}

// The first finger owns the key until it lifts; others that land meanwhile are ignored, and
// finger_id filters their moves and lifts.
void KeyScript::touch_began(engine::PointerEventData& data) {
    if (is_touch) {
        return;
    }
    is_touch = true;
    finger_id = data.pointerId;
    Evaluate(data.position);
}

void KeyScript::touch_move(engine::PointerEventData& data) {
    if (is_touch && data.pointerId == finger_id) {
        // Evaluating again on each move lets the finger slide to another direction or half without
        // lifting.
        Evaluate(data.position);
    }
}

void KeyScript::touch_ended(engine::PointerEventData& data) {
    if (data.pointerId == finger_id && is_touch) {
        reset();
    }
}

void KeyScript::touch_canceled(engine::PointerEventData& data) { touch_ended(data); }

void KeyScript::reset() {
    if (!is_touch) {
        return;
    }
    // Ownership and key state are cleared before SetImageColor, which paints and publishes from
    // kstatus; the other way round, the key would still show as pressed.
    finger_id = -1;
    is_touch = false;
    Release();
    SetImageColor();
}

Key CrossKeyScript::Direction(float x, float y) {
    constexpr float kRoot3 = 1.7320508f;
    constexpr float kInvRoot3 = 0.57735026f;
    Key direction = Key::NONE;
    // a and b compare the point with lines at 60 degrees, c and d with lines at 30 degrees. Each
    // direction spans 60 degrees round its axis, which leaves gaps on the diagonals: (1, 1) passes
    // none of the tests and stays NONE.
    const float a = y - kRoot3 * x, b = y + kRoot3 * x;
    if (a > 0 && b > 0) {
        direction = Key::UP;
    } else {
        const float c = y - x * kInvRoot3, d = y + x * kInvRoot3;
        if (c < 0 && d > 0) {
            direction = Key::RIGHT;
        } else if (a < 0 && b < 0) {
            direction = Key::DOWN;
        } else if (c > 0 && d < 0) {
            direction = Key::LEFT;
        }
    }
    // Both offsets must be small to cancel the direction, so (0.1, 0.7) is still UP.
    if (std::abs(x) < 0.6f && std::abs(y) < 0.6f) {
        direction = Key::NONE;
    }
    return direction;
}

void CrossKeyScript::key_action(float x, float y) {
    kstatus = Direction(x, y);
    SetImageColor();
}

void CrossKeyScript::SetImageColor() {
    const std::pair<engine::Image*, Key> images[] = {
        {_uImage, Key::UP}, {_rImage, Key::RIGHT}, {_dImage, Key::DOWN}, {_lImage, Key::LEFT}};
    for (const auto& [image, key] : images) {
        if (image != nullptr) {
            image->SetColor(key == kstatus ? CO::UI_KEY_PRESSED_COLOR : CO::UI_KEY_DEFAULT_COLOR);
        }
    }
    if (_parameterContainer != nullptr) {
        _parameterContainer->SetEnum("CrossKeyState", kstatus);
    }
}

Half EnterKeyScript::Half(float dy) {
    CursorController::ENTER_KEY_STATUS half = dy > 0 ? Half::SPACE : dy < 0 ? Half::SHIFT : Half::NONE;
    // The band excludes its edges: 0.2 gives NONE, 0.3 gives SPACE and -0.5 gives SHIFT.
    if (std::abs(dy) < 0.3f) {
        half = Half::NONE;
    }
    return half;
}

void EnterKeyScript::key_action(float, float y) {
    kstatus = Half(y);
    SetImageColor();
}

void EnterKeyScript::SetImageColor() {
    if (_spImage != nullptr) {
        _spImage->SetColor(kstatus == Half::SPACE ? CO::UI_KEY_PRESSED_COLOR : CO::UI_KEY_DEFAULT_COLOR);
    }
    if (_shImage != nullptr) {
        _shImage->SetColor(kstatus == Half::SHIFT ? CO::UI_KEY_PRESSED_COLOR : CO::UI_KEY_DEFAULT_COLOR);
    }
    if (_parameterContainer != nullptr) {
        _parameterContainer->SetEnum("EnterKeyState", kstatus);
    }
}

void CursorHandler::OnStateAwake() { _cursor = gameObject().GetComponent<CursorController>(); }

void MoveCoursor::OnStateBegin() { _cursor->Move(_CrossKeyState.Value(), _Warp.Value()); }

double CheckLongClick::Now() const {
    // Values other than 1 and 2 fall back to scaled time.
    const engine::TimeKind kind = _TimeType == 1   ? engine::TimeKind::Unscaled
                                  : _TimeType == 2 ? engine::TimeKind::Real
                                                   : engine::TimeKind::Scaled;
    return engine::Engine::Current().time().Now(kind);
}

void CheckLongClick::OnStateBegin() {
    _BeginTime = Now();
    // The duration is read once on entry, so a later change of _Seconds does not affect a wait
    // already running.
    _Duration = _Seconds.Value();
}

void CheckLongClick::OnStateUpdate() {
    // The direction is tested first, so a change wins even in the update where the time runs out.
    // The epsilon lets a wait that falls short by a rounding error count as complete.
    if (_CrossKeyState.Value() != _PreCrossKeyState.Value()) {
        Transition(_BackState);
    } else if (Now() - _BeginTime + engine::kTimeEpsilon >= _Duration) {
        Transition(_NextState);
    }
}

GetTileState::GetTileState(CursorController& cursor) : m_cursor(&cursor) {
    Owns(_PreTileStatus);
    Owns(_PostTileStatus);
}

void GetTileState::OnCalculate() {
    // One reading of the cell feeds both outputs, so they agree with each other.
    const State pre = m_cursor->GetTileStatus();
    _PreTileStatus.SetValue(pre);
    _PostTileStatus.SetValue(CursorController::GetPostTileStatus(pre, _EnterKeyState.Value()));
}

void ChangeTile::OnStateBegin() { _cursor->ChangeTileStatus(_PostTileStatus.Value()); }

void ChangeTileLongClick::OnStateBegin() {
    // Cells in another state than _PreTileStatus are passed over: with Nothing there, painting
    // boxes leaves existing crosses and boxes alone.
    if (_IsMove.Value() && _cursor->GetTileStatus() == _PreTileStatus.Value()) {
        _cursor->ChangeTileStatus(_PostTileStatus.Value());
    }
}

/*
 * Keeps the cursor's cell within the grid, shows it and changes the cell under it. Awake looks up
 * the bars' images, the hint areas and the vibration; init then supplies the game and tile size
 * that the other instance methods rely on. Each method here that sets _pos ends in DisplayCoursor,
 * passing the old cell so that the hint lines being left are refreshed too.
 */
#include "puzzle/CursorController.h"

#include <algorithm>

#include "const/CO.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "puzzle/CellAnnouncement.h"
#include "puzzle/ColumnHintsAreaController.h"
#include "puzzle/RecordHintsAreaController.h"
#include "puzzle/Vibration.h"

using Key = CursorController::CROSS_KEY_STATUS;
using Half = CursorController::ENTER_KEY_STATUS;
using State = Board::State;

void CursorController::Awake() {
    _recordBarImage = &engine::RequiredComponent<engine::Image>(_recordBar, "CursorController._recordBar");
    _columnBarImage = &engine::RequiredComponent<engine::Image>(_columnBar, "CursorController._columnBar");
    _recordHintsAreaController = &engine::RequiredComponent<RecordHintsAreaController>(_recordHintsArea, "CursorController._recordHintsArea");
    _columnHintsAreaController = &engine::RequiredComponent<ColumnHintsAreaController>(_columnHintsArea, "CursorController._columnHintsArea");
    _vibration = &engine::RequiredComponent<Vibration>(_vibrationManager, "CursorController._vibrationManager");
}

void CursorController::init(Picmi& game, float tilesize, bool lineGuid) {
    _tilesize = tilesize;
    _game = &game;
    rect().SetSizeDelta({tilesize, tilesize});
    // Each bar becomes one tile thick and keeps its own length.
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
    // Rows count downwards while y points up: with 40-unit tiles, cell (3, 2) lands at (120, -80).
    const float y = -static_cast<float>(_pos.y) * _tilesize;
    rect().SetAnchoredPosition({x, y});
    _recordBar->rect().SetAnchoredPosition({x, 0});
    _columnBar->rect().SetAnchoredPosition({0, y});
    // The new focus is set before either line is refreshed. After a sideways move both calls get
    // the same row.
    _recordHintsAreaController->_focusY = _pos.y;
    _recordHintsAreaController->ChangeStreaks(oldPos.y);
    _recordHintsAreaController->ChangeStreaks(_pos.y);
    _columnHintsAreaController->_focusX = _pos.x;
    _columnHintsAreaController->ChangeStreaks(oldPos.x);
    _columnHintsAreaController->ChangeStreaks(_pos.x);
    engine::Platform::Get().Announce(CellAnnouncement(*_game, _pos));
}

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
        // On a grid 10 wide, RIGHT from 9 gives 10 and wraps to 0; LEFT from 0 gives -1 and wraps
        // to 9.
        _pos.x = _pos.x >= width ? 0 : _pos.x < 0 ? width - 1 : _pos.x;
        _pos.y = _pos.y >= height ? 0 : _pos.y < 0 ? height - 1 : _pos.y;
    } else {
        // Clamping puts a stopped move back on its old cell, which is how the comparison below
        // detects the edge.
        _pos.x = std::clamp(_pos.x, 0, width - 1);
        _pos.y = std::clamp(_pos.y, 0, height - 1);
    }
    if (_pos != old) {
        _vibration->ClickVibration();
    } else if (input != Key::NONE && !warp && _se != nullptr) {
        const double now = engine::Engine::Current().time().realtimeSinceStartup();
        // The time is renewed on silent attempts too, so repeats 0.1 seconds apart stay quiet
        // however long they go on.
        if (_blockedAt < 0 || now - _blockedAt >= kBlockedSoundSeconds) {
            _se->PlayOneShot(_blockedSe);
        }
        _blockedAt = now;  // a held key's repeats keep it quiet
    }
    DisplayCoursor(old);
}

void CursorController::MoveTo(CellPosition cell) {
    const CellPosition old = _pos;
    // A cell outside the grid becomes the nearest one inside it. Unlike Move, this gives no click
    // or sound.
    _pos = {std::clamp(cell.x, 0, _game->width() - 1), std::clamp(cell.y, 0, _game->height() - 1)};
    DisplayCoursor(old);
}

State CursorController::GetTileStatus() const { return _game->stateAt(_pos.x, _pos.y); }

State CursorController::GetPostTileStatus(State nowTileStatus, ENTER_KEY_STATUS input) {
    // A marked cell is cleared whichever half is pressed: Box with SHIFT gives Nothing, not Cross.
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

void CursorController::ChangeTileStatus(State tileStatus, bool beginsStep, PlayerAction::Source source) {
    _game->apply(PlayerAction::Cell(_pos, tileStatus, source, beginsStep));
    // The click follows even if the cell already held tileStatus.
    _vibration->ClickVibration();
}

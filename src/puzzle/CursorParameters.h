#pragma once

#include "engine/fsm/ParameterKey.h"
#include "model/Board.h"
#include "puzzle/CursorController.h"

// The parameters of the puzzle keys' and the cursor's own containers, each declared once with the
// type it holds.
namespace CursorParam {
using engine::fsm::Key;

// On the cross key: the direction held, or NONE.
inline constexpr Key<CursorController::CROSS_KEY_STATUS> CrossKeyState{"CrossKeyState"};
// On the action key: the half held, or NONE.
inline constexpr Key<CursorController::ENTER_KEY_STATUS> EnterKeyState{"EnterKeyState"};

// On the cursor: the direction of the last move, what a press found and made of its cell, whether
// the held action key paints the cells the cursor enters, and the half that press holds.
inline constexpr Key<CursorController::CROSS_KEY_STATUS> PreCrossKeyState{"PreCrossKeyState"};
inline constexpr Key<Board::State> PreTileStatus{"PreTileStatus"};
inline constexpr Key<Board::State> PostTileStatus{"PostTileStatus"};
inline constexpr Key<bool> IsPainting{"IsPainting"};
inline constexpr Key<CursorController::ENTER_KEY_STATUS> PressedHalf{"PressedHalf"};

}  // namespace CursorParam

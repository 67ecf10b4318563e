#pragma once

#include "engine/fsm/Slots.h"
#include "model/PazzleGame.h"

// The state machine's typed input, input slot and output slot for the game of one puzzle, which
// travels between the puzzle scene's states.
using FlexiblePazzleGame = engine::fsm::Flexible<PazzleGame>;
using InputSlotPazzleGame = engine::fsm::InputSlot<PazzleGame>;
using OutputSlotPazzleGame = engine::fsm::OutputSlot<PazzleGame>;
using PazzleGameVariable = PazzleGame;

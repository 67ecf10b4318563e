/*
 * Polls the game's clear flag and leaves the state once set.
 */
#include "puzzle/CheckStageClear.h"

#include "model/Picmi.h"

void CheckStageClear::Check() {
    if (_Input.Value().game->isGameClear()) {
        Transition(_NextState);
    }
}

/*
 * Hands the restore to the game model upon entry.
 */
#include "puzzle/LoadState.h"

#include "model/Picmi.h"

void LoadState::OnStateBegin() { _Input.Value().game->loadState(); }

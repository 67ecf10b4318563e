/*
 * Passes the direction and warp flag to the cursor upon entry.
 */
#include "puzzle/MoveCoursor.h"

void MoveCoursor::OnStateBegin() { _cursor->Move(_CrossKeyState.Value(), _Warp.Value()); }

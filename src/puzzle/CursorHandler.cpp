/*
 * Looks up the CursorController once, at awake, and keeps it in _cursor.
 */
#include "puzzle/CursorHandler.h"

#include "engine/core/GameObject.h"
#include "puzzle/CursorController.h"

void CursorHandler::OnStateAwake() { _cursor = gameObject().GetComponent<CursorController>(); }

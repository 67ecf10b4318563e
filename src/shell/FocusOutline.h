#pragma once

#include "engine/core/GameObject.h"

// The outline drawn around the control the keys act on: four gold bars of even thickness on the
// edges of its rectangle, which the caller places and sizes around the control.
engine::GameObject& MakeFocusOutline(engine::GameObject& parent);

// Lights the control the mouse is over on canvas with the same outline (engine::HoverOutline).
void AddHoverOutline(engine::GameObject& canvas);

#pragma once

// The steps a graph takes on its own, as behaviours that scenes place in states: one class a header,
// gathered here for the scene files that use most of them.

#include "engine/fsm/Invoke.h"
#include "engine/fsm/LoadSceneStep.h"
#include "engine/fsm/OnAnyPress.h"
#include "engine/fsm/SetParameter.h"
#include "engine/fsm/Wait.h"
#include "engine/fsm/When.h"
#include "engine/fsm/WhenValue.h"

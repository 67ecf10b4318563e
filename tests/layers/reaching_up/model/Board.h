#pragma once
// The model reaching up to a scene: against the layers.
#include "scenes/GameScenes.h"

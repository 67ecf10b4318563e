#pragma once

#include "engine/fsm/ParameterKey.h"

// The parameter of a map tile's own container, written when the map is built.
namespace TileParam {
using engine::fsm::Key;

inline constexpr Key<int> StageId{"StageId"};

}  // namespace TileParam

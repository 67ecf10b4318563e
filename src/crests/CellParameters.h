#pragma once

#include <string>

#include "records/KamonTypes.h"
#include "engine/fsm/ParameterKey.h"

// The parameters of a collection cell's own container, written when the cell gets its crest.
namespace CellParam {
using engine::fsm::Key;

inline constexpr Key<std::string> KamonName{"KamonName"};
inline constexpr Key<KamonState> KamonState{"KamonState"};

}  // namespace CellParam

#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/fsm/ParameterKey.h"
#include "records/TypedWrappers.h"

// Every parameter of a scene's container ("ParameterContainer"), each declared once with the type it
// holds. Every definition, read, write and binding goes through these keys.
namespace Param {
using engine::fsm::Key;

// The merged progress and the settings, changed in place by the handlers that hold them.
inline constexpr Key<ProgressDataVariable> ProgressData{"ProgressData"};
inline constexpr Key<SettingDataVariable> SettingData{"SettingData"};
// The crest of the map or puzzle, and the crest a touch in the list chose.
inline constexpr Key<std::string> KamonName{"KamonName"};
inline constexpr Key<std::string> ClickKamonName{"ClickKamonName"};
// Where the touch that leaves a screen was, for the transition that follows.
inline constexpr Key<engine::Vec3> TouchPosition{"TouchPosition"};
// The scene the player goes to next, saved with the place.
inline constexpr Key<std::string> SceneName{"SceneName"};
inline constexpr Key<float> ScrollPosition{"ScrollPosition"};
inline constexpr Key<int> StageId{"StageId"};
// A cleared stage not yet recorded on the map.
inline constexpr Key<int> ClearStageId{"ClearStageId"};
inline constexpr Key<bool> IsStageClear{"IsStageClear"};
inline constexpr Key<bool> IsKamonClear{"IsKamonClear"};
inline constexpr Key<float> Tilesize{"Tilesize"};
// The title's demo: where in the shuffled crests it is (on the demo's own container).
inline constexpr Key<int> DemoIndex{"DemoIndex"};

// Defines every parameter above but the demo's in a scene's container, each at its empty value.
void DefineSceneParameters(engine::fsm::ParameterContainer& container);

}  // namespace Param

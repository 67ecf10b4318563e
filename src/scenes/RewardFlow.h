#pragma once

#include "engine/core/Math.h"
#include "frame/PlatformServices.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Scene;
}  // namespace engine
namespace engine::fsm {
class ParameterContainer;
}

namespace scenes {

struct PointViews;

// The reward button: a gold key with a play mark and "+10", hidden until a rewarded advert is ready.
engine::Button& BuildRewardButton(engine::GameObject& parent);

// The reward's own graph, on an object of its own: the button offers the advert; yes shows it; watched
// to the end it adds the points (floating up from the button, with their sound) and saves the
// progress; no advert ready brings the notice; every end waits for the button again.
void BuildRewardFlow(engine::Scene& scene, engine::Button& button, OutputSlotPlatformServices& services,
                     engine::fsm::ParameterContainer& parameters, const PointViews& points, engine::AudioSource* audio);

}  // namespace scenes

#pragma once

#include "engine/fsm/StateMachine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// On entering: the light over the solved picture shows at once, then turns to -60 degrees while it
// fades out over _sec, OutQuad; _NextState follows at the end.
class TweenAnimeCompleateLight : public engine::fsm::StateBehaviour {
public:
    engine::fsm::StateLink _NextState;
    engine::fsm::Flexible<float> _sec{0.0f};
    engine::GameObject* _light = nullptr;

    void OnEndAnime() { Transition(_NextState); }

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    engine::Image* _lightImage = nullptr;
};

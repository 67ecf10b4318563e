#pragma once

#include "engine/fsm/StateMachine.h"

namespace engine {
class GameObject;
}

// On entering: the solved stage's picture grows to 550 by 550 and moves to (-115, 25) over _sec,
// OutCubic; _NextState follows when it is there.
class TweenAnimeCompleateCenter : public engine::fsm::StateBehaviour {
public:
    engine::fsm::StateLink _NextState;
    engine::fsm::Flexible<float> _sec{0.0f};
    engine::GameObject* _target = nullptr;

    static constexpr float kSize = 550;
    static constexpr float kX = -115, kY = 25;

    void OnEndAnime() { Transition(_NextState); }

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;
};

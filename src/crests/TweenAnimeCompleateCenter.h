#pragma once

#include "engine/core/Math.h"
#include "engine/fsm/StateMachine.h"

namespace engine {
class GameObject;
}

// On entering: the solved stage's picture grows to _Size by _Size and moves to _Position over _sec,
// OutCubic; _NextState follows when it is there. A screen of another shape than the one the
// defaults (550 at (-115, 25)) were made for sets its own middle.
class TweenAnimeCompleateCenter : public engine::fsm::StateBehaviour {
public:
    engine::fsm::StateLink _NextState;
    engine::fsm::Flexible<float> _sec{0.0f};
    engine::GameObject* _target = nullptr;

    static constexpr float kSize = 550;
    static constexpr float kX = -115, kY = 25;
    float _Size = kSize;
    engine::Vec2 _Position{kX, kY};

    void OnEndAnime() { Transition(_NextState); }

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;
};

#pragma once

#include <string>

#include "engine/fsm/StateMachine.h"

namespace engine {
class AuthoredTweens;
class GameObject;
}  // namespace engine

// On entering: plays the animations authored on _target under the id _Id held when the state was
// first entered. It follows _NextState only through OnEndAnime(), which the scene binds to the
// authored animation's completion.
class TweenAnime : public engine::fsm::StateBehaviour {
public:
    engine::fsm::Flexible<std::string> _Id;
    engine::fsm::StateLink _NextState;
    engine::GameObject* _target = nullptr;

    void OnEndAnime() { Transition(_NextState); }

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    engine::AuthoredTweens* _tweenComponent = nullptr;
    std::string _id;
};

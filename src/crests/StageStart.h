#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/fsm/StateMachine.h"

class ChangePointTextController;
namespace engine {
struct AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

// On entering: starts the chosen stage. A white "!" pops up at _TouchPosition for 0.5 s, the start
// sound plays once, and _StartPazzle follows at once. Starting a stage costs no points.
class StageStart : public engine::fsm::StateBehaviour {
public:
    engine::fsm::StateLink _StartPazzle;
    engine::AudioSource* _AudioSource = nullptr;
    std::shared_ptr<engine::AudioClip> _SeEnterStage;
    engine::GameObject* _ChangePointTextObject = nullptr;
    engine::fsm::Flexible<engine::Vec3> _TouchPosition;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    ChangePointTextController* _changePointTextController = nullptr;
};

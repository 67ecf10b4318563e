#pragma once

#include <memory>

#include "engine/fsm/StateMachine.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

// On entering: follows _Same when _AudioSource is playing _Clip already, otherwise _Different, so a
// scene that plays the music the last one played lets it run on.
class CheckPlayBGM : public engine::fsm::StateBehaviour {
public:
    engine::AudioSource* _AudioSource = nullptr;
    std::shared_ptr<engine::AudioClip> _Clip;
    engine::fsm::StateLink _Same;
    engine::fsm::StateLink _Different;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;
};

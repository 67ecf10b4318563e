#pragma once

#include "engine/fsm/StateMachine.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// On entering: plays, pauses or stops the particle effect of _target, as kind says; any other kind
// does nothing. No link.
class DoParticle : public engine::fsm::StateBehaviour {
public:
    enum class Particle : int { Play = 0, Pause = 1, Stop = 2 };

    engine::GameObject* _target = nullptr;
    Particle kind = Particle::Play;

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    engine::ParticleSystem* _particle = nullptr;
};

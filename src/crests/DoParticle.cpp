/*
 * Finds the particle system once at awake and acts on it at each entry, so the component has to
 * live as long as this state is used.
 */
#include "crests/DoParticle.h"

#include "engine/core/Required.h"
#include "engine/ui/ParticleSystem.h"

void DoParticle::OnStateAwake() {
    _particle = &engine::RequiredComponent<engine::ParticleSystem>(_target, "DoParticle._target");
}

void DoParticle::OnStateBegin() {
    switch (kind) {
        case Particle::Play: _particle->Play(); break;
        case Particle::Pause: _particle->Pause(); break;
        case Particle::Stop: _particle->Stop(); break;
    }
}

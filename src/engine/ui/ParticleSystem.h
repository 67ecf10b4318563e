#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/res/SpriteAtlas.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A small particle effect in its object's space: sprites that spring from the pivot, fly, fall and fade.
class ParticleSystem : public Graphic {
public:
    struct Settings {
        int maxParticles = 100;
        float rate = 30;                // particles per second while playing
        float lifetime = 1.5f;          // seconds
        float speedMin = 150, speedMax = 400;  // canvas units per second
        float angle = 90, spread = 60;  // direction in degrees (90 is up) and its spread either side
        float gravity = -600;           // canvas units per second squared, y up
        float sizeStart = 24, sizeEnd = 8;
        Color colorEnd = Color::White().WithAlpha(0);  // the colour a particle fades to; it starts at color()
        std::shared_ptr<const Sprite> sprite;
    };

    ParticleSystem() { SetRaycastTarget(false); }

    Settings& settings() { return m_settings; }
    void SetSeed(unsigned seed) { m_random.seed(seed); }

    // Starts emitting (or resumes after a pause).
    void Play();
    // Freezes every particle where it is.
    void Pause();
    // Stops emitting; particles already flying live out their lives.
    void Stop();
    // Removes every particle.
    void Clear();
    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    std::size_t particleCount() const { return m_particles.size(); }

    void Draw(DrawContext& context) override;

protected:
    void Update() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
    };
    Settings m_settings;
    std::vector<Particle> m_particles;
    std::mt19937 m_random{12345};
    bool m_playing = false;
    bool m_paused = false;
    float m_toEmit = 0;
};

}  // namespace engine

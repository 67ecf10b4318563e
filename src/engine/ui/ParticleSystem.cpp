/*
 * Simulates a particle effect in its object's space and draws it as quads. Update moves the
 * particles, drops the expired ones, then emits new ones; Draw only reads them and blends size and
 * colour by age. Play, Pause and Stop set two flags that Update reads, and a pause halts both
 * movement and emission.
 */
#include "engine/ui/ParticleSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/RenderVersion.h"
#include "engine/render/RenderDevice.h"

namespace engine {

void ParticleSystem::Play() {
    m_playing = true;
    m_paused = false;
}

void ParticleSystem::Pause() { m_paused = true; }

// Clears the pause too, so particles frozen in flight move again and run out.
void ParticleSystem::Stop() {
    m_playing = false;
    m_paused = false;
}

void ParticleSystem::Clear() {
    m_particles.clear();
    // Update returns early while paused, so the removal has to be reported here.
    RenderVersion::Touch(attachedTo());
}

void ParticleSystem::Update() {
    if (m_paused || (!m_playing && m_particles.empty())) {
        return;
    }
    Engine::Current().RequestFrame();  // the particles move every frame
    const float dt = Engine::Current().time().deltaTime();
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity.y += m_settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [&](const Particle& p) { return p.age >= m_settings.lifetime; });
    if (m_playing) {
        // Fractions carry over: at rate 30 and 60 frames a second each frame adds 0.5, so one
        // particle leaves every second frame.
        m_toEmit += m_settings.rate * dt;
        std::uniform_real_distribution<float> unit(0, 1);
        while (m_toEmit >= 1 && static_cast<int>(m_particles.size()) < m_settings.maxParticles) {
            m_toEmit -= 1;
            // With angle 90 and spread 60 the direction falls between 30 and 150 degrees.
            const float degrees = m_settings.angle + (unit(m_random) * 2 - 1) * m_settings.spread;
            const float speed = Lerp(m_settings.speedMin, m_settings.speedMax, unit(m_random));
            const float radians = degrees * 3.14159265f / 180.0f;
            m_particles.push_back({{0, 0}, {std::cos(radians) * speed, std::sin(radians) * speed}, 0});
        }
        // At the particle limit the debt would keep growing; capped at one, it cannot release a
        // burst when places free up.
        m_toEmit = std::min(m_toEmit, 1.0f);
    }
    // Also reached in the frame that erased the last particle, so its disappearance gets drawn.
    RenderVersion::Touch(attachedTo());
}

void ParticleSystem::Draw(DrawContext& context) {
    const Color start = DrawColor(context);
    for (const Particle& p : m_particles) {
        const float t = std::min(1.0f, p.age / m_settings.lifetime);
        const float size = Lerp(m_settings.sizeStart, m_settings.sizeEnd, t);
        Color c{Lerp(start.r, m_settings.colorEnd.r, t), Lerp(start.g, m_settings.colorEnd.g, t),
                Lerp(start.b, m_settings.colorEnd.b, t), Lerp(start.a, m_settings.colorEnd.a * context.alpha, t)};
        Vec2 corners[4];
        QuadCorners(context.toScreen, {p.position.x - size / 2, p.position.y - size / 2, size, size}, corners);
        if (m_settings.sprite && m_settings.sprite->texture) {
            const Sprite& s = *m_settings.sprite;
            const float tw = static_cast<float>(s.texture->width());
            const float th = static_cast<float>(s.texture->height());
            const float l = s.rect.x / tw, r = (s.rect.x + s.rect.width) / tw;
            // Flips the vertical axis: in a texture 100 high, y 20 and height 30 give top 0.5 and
            // bottom 0.8.
            const float top = 1 - (s.rect.y + s.rect.height) / th, bottom = 1 - s.rect.y / th;
            const Vertex quad[4] = {{corners[0], c, {l, top}}, {corners[1], c, {r, top}},
                                    {corners[2], c, {r, bottom}}, {corners[3], c, {l, bottom}}};
            context.device.DrawImage(*s.texture, false, false, quad);
        } else {
            const Vertex quad[4] = {{corners[0], c, {}}, {corners[1], c, {}}, {corners[2], c, {}}, {corners[3], c, {}}};
            context.device.DrawColor(quad);
        }
    }
}

}  // namespace engine

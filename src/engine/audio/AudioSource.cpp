/*
 * Tracks a single voice number, with -1 for none, so Stop and isPlaying concern only what Play
 * started and not the one-shots.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Engine.h"

namespace engine {

void AudioSource::Play() {
    Stop();
    if (m_clip) {
        m_voice = Engine::Current().audio().device().Play(*m_clip, m_group, m_loop);
    }
}

void AudioSource::Stop() {
    // Without an engine there is no device to ask, so only the number is cleared.
    if (m_voice >= 0 && Engine::Exists()) {
        Engine::Current().audio().device().Stop(m_voice);
    }
    m_voice = -1;
}

bool AudioSource::isPlaying() const {
    return m_voice >= 0 && Engine::Current().audio().device().IsPlaying(m_voice);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
    if (clip) {
        Engine::Current().audio().device().Play(*clip, m_group, false);
    }
}

}  // namespace engine

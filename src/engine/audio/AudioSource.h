#pragma once

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips through one mixer group: one looping clip at a time, and one-shots over it.
class AudioSource : public Component {
public:
    explicit AudioSource(MixerGroup group = MixerGroup::Effects) : m_group(group) {}

    void SetClip(std::shared_ptr<AudioClip> clip) { m_clip = std::move(clip); }
    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    void SetLoop(bool loop) { m_loop = loop; }
    MixerGroup group() const { return m_group; }

    // Plays the current clip from its start, replacing what this source played with Play.
    void Play();
    void Stop();
    // True while the clip started by Play is playing.
    bool isPlaying() const;
    // Plays clip once over anything else; does not change the current clip.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip);

protected:
    void OnDisable() override { Stop(); }

private:
    MixerGroup m_group;
    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    int m_voice = -1;
};

}  // namespace engine

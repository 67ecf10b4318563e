#pragma once

#include <SDL_mixer.h>

#include <map>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace engine {

// Plays sounds through SDL_mixer: voice 0 is the music channel, the others play effects.
class SdlAudioDevice final : public AudioDevice {
public:
    // Opens the audio output at sampleRate (stereo) with buffers of bufferFrames; throws
    // std::runtime_error when there is none.
    SdlAudioDevice(int sampleRate, int bufferFrames);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::shared_ptr<AudioClip> Load(const std::string& path) override;
    int Play(const AudioClip& clip, MixerGroup group, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetGroupGain(MixerGroup group, float gain) override;

private:
    static constexpr int kChannels = 16;
    std::vector<Mix_Chunk*> m_chunks;
    int m_channelVoice[kChannels] = {};
    int m_nextVoice = 1;
    std::map<int, int> m_voiceChannel;
    float m_gain[2] = {1, 1};
};

}  // namespace engine

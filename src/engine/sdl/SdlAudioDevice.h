#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace engine {

// Plays sounds through SDL_mixer: voice 0 is the music channel, the others play effects.
// Opening the output can take a while (a sound server, a missing card), so it can wait until the
// window shows its first frame: until Open, clips are remembered and loaded then, the music asked
// for starts then, and effects are not played.
class SdlAudioDevice final : public AudioDevice {
public:
    // The output at sampleRate (stereo) with buffers of bufferFrames, not yet opened.
    SdlAudioDevice(int sampleRate, int bufferFrames);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the output, loads the clips asked for so far and starts the music; throws
    // std::runtime_error when there is no output (the device then stays silent).
    void Open();
    bool opened() const { return m_open; }

    std::shared_ptr<AudioClip> Load(const std::string& path) override;
    int Play(const AudioClip& clip, MixerGroup group, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetGroupGain(MixerGroup group, float gain) override;
    void SetPaused(bool paused) override;

private:
    static constexpr int kChannels = 16;
    // Plays chunk clip on a channel of group as voice; -1 when it cannot.
    int PlayAs(int voice, int clip, MixerGroup group, bool loop);
    struct Music {
        int voice = 0;  // 0: none asked for
        int clip = -1;
        bool loop = false;
    };
    int m_sampleRate;
    int m_bufferFrames;
    bool m_open = false;
    std::vector<Mix_Chunk*> m_chunks;
    std::vector<std::string> m_paths;  // of each clip, for those asked for before Open
    Music m_pendingMusic;
    int m_channelVoice[kChannels] = {};
    int m_nextVoice = 1;
    std::map<int, int> m_voiceChannel;
    float m_gain[2] = {1, 1};
    bool m_paused = false;
};

}  // namespace engine

#pragma once

#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <string>
#include <thread>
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
    // Opens the output on a thread of its own, and decodes there the clips asked for so far, so that
    // a slow output (a sound server starting, no card at all) holds up no frame and no input. post
    // hands work to the main thread (the engine's mailbox); there the device is finished as Open
    // finishes it, or failed is told why no output opened (SDL's sound system then stopped).
    void OpenInBackground(std::function<void(std::function<void()>)> post, std::function<void(const std::string&)> failed);
    bool opened() const { return m_open; }
    bool opening() const { return m_opener.joinable(); }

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
    // What Open does once the output is open: the channels, the clips not yet decoded, the gains
    // and the music.
    void Finish();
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
    std::thread m_opener;
};

}  // namespace engine

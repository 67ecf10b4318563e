#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The two mixer groups every source plays through.
enum class MixerGroup { Music = 0, Effects = 1 };

// A loaded sound.
struct AudioClip {
    std::string name;
    int handle = -1;  // the device's own number for it
};

// Plays sounds on the platform; the desktop one uses SDL_mixer, tests use a recording one.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Loads a sound file; null when it cannot be read.
    virtual std::shared_ptr<AudioClip> Load(const std::string& path) = 0;
    // Plays clip once on a free voice of group, over whatever plays; returns the voice or -1.
    virtual int Play(const AudioClip& clip, MixerGroup group, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Linear gain of a group, 0 to 1.
    virtual void SetGroupGain(MixerGroup group, float gain) = 0;
    // Holds every voice where it is (the app is not seen or not in front), or lets them go on.
    virtual void SetPaused(bool paused) = 0;
};

// A device that plays nothing and records what it was asked to play.
class RecordingAudioDevice final : public AudioDevice {
public:
    struct Played {
        std::string clip;
        MixerGroup group;
        bool loop;
    };
    std::shared_ptr<AudioClip> Load(const std::string& path) override;
    int Play(const AudioClip& clip, MixerGroup group, bool loop) override;
    void Stop(int voice) override { m_playing.erase(voice); }
    bool IsPlaying(int voice) const override { return m_playing.count(voice) != 0; }
    void SetGroupGain(MixerGroup group, float gain) override { m_gains[group] = gain; }
    void SetPaused(bool paused) override { m_paused = paused; }

    const std::vector<Played>& played() const { return m_played; }
    bool paused() const { return m_paused; }
    float gain(MixerGroup group) const;

private:
    std::vector<Played> m_played;
    std::map<int, bool> m_playing;  // looping voices stay until stopped; one-shots end at once
    std::map<MixerGroup, float> m_gains;
    int m_nextVoice = 0;
    int m_nextClip = 0;
    bool m_paused = false;
};

// The mixer: a decibel volume parameter per group ("BGMVol" for music, "SEVol" for effects);
// -80 dB or less is silence.
class AudioMixer {
public:
    explicit AudioMixer(AudioDevice*& device) : m_device(device) {}
    // Sets a volume parameter; false when there is no parameter of that name.
    bool SetFloat(std::string_view name, float decibels);
    // The value of a volume parameter, or nothing.
    bool GetFloat(std::string_view name, float& decibels) const;
    // Applies the current volumes to the device (after the device changes).
    void Apply();
    static float Gain(float decibels);

private:
    AudioDevice*& m_device;
    float m_musicDb = 0;
    float m_effectsDb = 0;
};

// Sound for the engine: the device and the mixer, and clips loaded once by path.
class AudioSystem {
public:
    AudioSystem();
    // Plays through device from now on (it must outlive its use); null restores the silent one.
    void SetDevice(AudioDevice* device);
    AudioDevice& device() { return *m_device; }
    AudioMixer& mixer() { return m_mixer; }
    // The clip at path, loaded on first use; null when it cannot be read.
    std::shared_ptr<AudioClip> Clip(const std::string& path);

private:
    RecordingAudioDevice m_silent;
    AudioDevice* m_device;
    AudioMixer m_mixer;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> m_clips;
};

}  // namespace engine

/*
 * Loads clips through a replaceable device, keeps them by path, and turns mixer volumes in
 * decibels into the device's linear gains. The mixer holds a reference to the system's device
 * pointer, so it follows SetDevice without being told. It keeps the decibel values itself, which
 * lets Apply bring a new device to the same volumes.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> RecordingAudioDevice::Load(const std::string& path) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    clip->handle = m_nextClip++;
    return clip;
}

int RecordingAudioDevice::Play(const AudioClip& clip, MixerGroup group, bool loop) {
    m_played.push_back({clip.name, group, loop});
    const int voice = m_nextVoice++;
    if (loop) {
        m_playing[voice] = true;
    }
    return voice;
}

float RecordingAudioDevice::gain(MixerGroup group) const {
    const auto found = m_gains.find(group);
    return found == m_gains.end() ? 1.0f : found->second;
}

float AudioMixer::Gain(float decibels) {
    // -20 dB gives 0.1 and 0 dB gives 1. The formula alone would leave a faint gain at -80 dB, so
    // that is cut to 0; values above 0 dB are capped at 1.
    if (decibels <= -80.0f) {
        return 0.0f;
    }
    return std::min(1.0f, std::pow(10.0f, decibels / 20.0f));
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    if (name == "BGMVol") {
        m_musicDb = decibels;
        m_device->SetGroupGain(MixerGroup::Music, Gain(decibels));
        return true;
    }
    if (name == "SEVol") {
        m_effectsDb = decibels;
        m_device->SetGroupGain(MixerGroup::Effects, Gain(decibels));
        return true;
    }
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    if (name == "BGMVol") {
        decibels = m_musicDb;
        return true;
    }
    if (name == "SEVol") {
        decibels = m_effectsDb;
        return true;
    }
    return false;
}

void AudioMixer::Apply() {
    m_device->SetGroupGain(MixerGroup::Music, Gain(m_musicDb));
    m_device->SetGroupGain(MixerGroup::Effects, Gain(m_effectsDb));
}

AudioSystem::AudioSystem() : m_device(&m_silent), m_mixer(m_device) {}

void AudioSystem::SetDevice(AudioDevice* device) {
    m_device = device != nullptr ? device : &m_silent;
    // Handles belong to the device that loaded them, so cached clips go with the old device.
    m_clips.clear();
    m_mixer.Apply();
}

std::shared_ptr<AudioClip> AudioSystem::Clip(const std::string& path) {
    if (const auto found = m_clips.find(path); found != m_clips.end()) {
        return found->second;
    }
    auto clip = m_device->Load(path);
    // A failed load is kept too: its null is returned for this path until the device is set again.
    m_clips.emplace(path, clip);
    return clip;
}

}  // namespace engine

#include "engine/sdl/SdlAudioDevice.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(int sampleRate, int bufferFrames) {
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) != 0) {
        throw std::runtime_error(std::string("cannot open audio: ") + Mix_GetError());
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // channel 0 is kept for music
    Mix_GroupChannels(1, kChannels - 1, 1);
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : m_chunks) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
}

std::shared_ptr<AudioClip> SdlAudioDevice::Load(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        Log::Error("cannot read sound " + path + ": " + Mix_GetError());
        return nullptr;
    }
    m_chunks.push_back(chunk);
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    clip->handle = static_cast<int>(m_chunks.size()) - 1;
    return clip;
}

int SdlAudioDevice::Play(const AudioClip& clip, MixerGroup group, bool loop) {
    if (clip.handle < 0 || clip.handle >= static_cast<int>(m_chunks.size())) {
        return -1;
    }
    Mix_Chunk* chunk = m_chunks[static_cast<size_t>(clip.handle)];
    int channel = 0;
    if (group == MixerGroup::Music) {
        Mix_HaltChannel(0);
    } else {
        channel = Mix_GroupAvailable(1);
        if (channel < 0) {
            channel = Mix_GroupOldest(1);
            Mix_HaltChannel(channel);
        }
    }
    const int gainIndex = group == MixerGroup::Music ? 0 : 1;
    Mix_Volume(channel, static_cast<int>(m_gain[gainIndex] * MIX_MAX_VOLUME + 0.5f));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        return -1;
    }
    const int voice = m_nextVoice++;
    m_channelVoice[channel] = voice;
    m_voiceChannel[voice] = channel;
    return voice;
}

void SdlAudioDevice::Stop(int voice) {
    const auto found = m_voiceChannel.find(voice);
    if (found == m_voiceChannel.end()) {
        return;
    }
    if (m_channelVoice[found->second] == voice) {
        Mix_HaltChannel(found->second);
    }
    m_voiceChannel.erase(found);
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    const auto found = m_voiceChannel.find(voice);
    return found != m_voiceChannel.end() && m_channelVoice[found->second] == voice &&
           Mix_Playing(found->second) != 0;
}

void SdlAudioDevice::SetGroupGain(MixerGroup group, float gain) {
    const int index = group == MixerGroup::Music ? 0 : 1;
    m_gain[index] = gain;
    const int volume = static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f);
    if (group == MixerGroup::Music) {
        Mix_Volume(0, volume);
    } else {
        for (int channel = 1; channel < kChannels; ++channel) {
            Mix_Volume(channel, volume);
        }
    }
}

}  // namespace engine

/*
 * Keeps sounds in tables indexed by clip handle and plays them on mixer channels under voice
 * numbers that are handed out once. While the output is closed, Load and Play only record what was
 * asked for; Open or OpenInBackground opens it, and Finish then acts on those records. The opening
 * thread works on copies and leaves the clip tables to the function it posts, so they need no
 * lock. Channels pass from voice to voice, so Stop and IsPlaying check who holds a channel before
 * acting on it.
 */
#include "engine/sdl/SdlAudioDevice.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(int sampleRate, int bufferFrames) : m_sampleRate(sampleRate), m_bufferFrames(bufferFrames) {}

void SdlAudioDevice::Open() {
    if (m_open || opening()) {
        return;
    }
    if (Mix_OpenAudio(m_sampleRate, AUDIO_S16SYS, 2, m_bufferFrames) != 0) {
        // Forgotten, or IsPlaying would go on answering true for looping music that has no output
        // to start on.
        m_pendingMusic = {};
        throw std::runtime_error(std::string("cannot open audio: ") + Mix_GetError());
    }
    Mix_Init(MIX_INIT_OGG);
    Finish();
}

void SdlAudioDevice::OpenInBackground(std::function<void(std::function<void()>)> post,
                                      std::function<void(const std::string&)> failed) {
    if (m_open || opening()) {
        return;
    }
    // The clips asked for so far are decoded on the thread; those asked for meanwhile, at Finish.
    std::vector<std::string> paths = m_paths;
    // The paths are copied because Load may grow m_paths on the main thread meanwhile. Until the
    // posted function joins the thread, opening() stays true and further calls to open return at
    // once.
    m_opener = std::thread([this, paths = std::move(paths), post = std::move(post), failed = std::move(failed)] {
        if (Mix_OpenAudio(m_sampleRate, AUDIO_S16SYS, 2, m_bufferFrames) != 0) {
            const std::string why = std::string("cannot open audio: ") + Mix_GetError();
            // Without an output SDL's sound system has nothing to do, and its device watch would
            // wake the process for ever. Stopping it waits for that watch's next look (a tenth of
            // a second for ALSA's): here, not on the main thread.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            SDL_TLSCleanup();  // SDL's error text for this thread, which SDL did not start
            post([this, failed, why] {
                m_opener.join();
                m_pendingMusic = {};
                failed(why);
            });
            return;
        }
        Mix_Init(MIX_INIT_OGG);
        // Shared, because a std::function must be copyable; a slot left null is tried again by
        // Finish.
        auto decoded = std::make_shared<std::vector<Mix_Chunk*>>(paths.size(), nullptr);
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (!paths[i].empty()) {
                (*decoded)[i] = Mix_LoadWAV(paths[i].c_str());
            }
        }
        SDL_TLSCleanup();
        post([this, decoded] {
            m_opener.join();
            // The clip tables only grow, so index i still means the same clip. With 3 clips at the
            // start and 5 now, slots 0 to 2 are filled here and Finish loads 3 and 4.
            for (std::size_t i = 0; i < decoded->size(); ++i) {
                if (m_chunks[i] == nullptr && (*decoded)[i] != nullptr) {
                    m_chunks[i] = (*decoded)[i];
                }
            }
            Finish();
        });
    });
}

void SdlAudioDevice::Finish() {
    // Set first: SetGroupGain below only stores the gain while this is false.
    m_open = true;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // channel 0 is kept for music
    // Effects get channels 1 to 15 as group 1, the group PlayAs searches.
    Mix_GroupChannels(1, kChannels - 1, 1);
    for (std::size_t i = 0; i < m_chunks.size(); ++i) {
        // An empty path marks a clip that Load already decoded. One that fails here stays null,
        // and PlayAs answers -1 for it.
        if (m_chunks[i] == nullptr && !m_paths[i].empty()) {
            m_chunks[i] = Mix_LoadWAV(m_paths[i].c_str());
            if (m_chunks[i] == nullptr) {
                Log::Error("cannot read sound " + m_paths[i] + ": " + Mix_GetError());
            }
        }
    }
    SetGroupGain(MixerGroup::Music, m_gain[0]);
    SetGroupGain(MixerGroup::Effects, m_gain[1]);
    const Music music = m_pendingMusic;
    // Cleared before playing, since Stop and IsPlaying look at the pending music first and would
    // never reach the channel.
    m_pendingMusic = {};
    if (music.voice != 0) {
        PlayAs(music.voice, music.clip, MixerGroup::Music, music.loop);  // the voice its source was given
    }
}

SdlAudioDevice::~SdlAudioDevice() {
    if (m_opener.joinable()) {
        m_opener.join();  // its post is dropped with the engine; the output it opened is closed here
        // Finish never ran, so m_open is still false; the mixer itself is asked whether the thread
        // got an output.
        m_open = Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
    }
    if (!m_open) {
        return;
    }
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : m_chunks) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
}

// Both tables grow together, and the handle is the index into them. While the output is closed, an
// unreadable file still yields a clip, and the error is logged only by Finish; once open, it
// yields null and takes no slot.
std::shared_ptr<AudioClip> SdlAudioDevice::Load(const std::string& path) {
    Mix_Chunk* chunk = nullptr;
    if (m_open) {
        chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            Log::Error("cannot read sound " + path + ": " + Mix_GetError());
            return nullptr;
        }
    }
    m_chunks.push_back(chunk);
    m_paths.push_back(m_open ? std::string() : path);
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    clip->handle = static_cast<int>(m_chunks.size()) - 1;
    return clip;
}

int SdlAudioDevice::Play(const AudioClip& clip, MixerGroup group, bool loop) {
    if (clip.handle < 0 || clip.handle >= static_cast<int>(m_chunks.size())) {
        return -1;
    }
    if (!m_open) {
        if (group != MixerGroup::Music) {
            return -1;  // an effect is of its moment
        }
        // A later request replaces an earlier one: if voice 3 was waiting and voice 4 is asked
        // for, only 4 starts when the output opens.
        m_pendingMusic = {m_nextVoice++, clip.handle, loop};
        return m_pendingMusic.voice;
    }
    return PlayAs(m_nextVoice++, clip.handle, group, loop);
}

int SdlAudioDevice::PlayAs(int voice, int clip, MixerGroup group, bool loop) {
    Mix_Chunk* chunk = m_chunks[static_cast<size_t>(clip)];
    if (chunk == nullptr) {
        return -1;
    }
    int channel = 0;
    if (group == MixerGroup::Music) {
        Mix_HaltChannel(0);
    } else {
        // A free effect channel if there is one, else the effect that has played longest is cut
        // off.
        channel = Mix_GroupAvailable(1);
        if (channel < 0) {
            channel = Mix_GroupOldest(1);
            Mix_HaltChannel(channel);
        }
    }
    const int gainIndex = group == MixerGroup::Music ? 0 : 1;
    // Gain 0 to 1 becomes 0 to 128, rounded: 0.7 gives 89.6, so 90.
    Mix_Volume(channel, static_cast<int>(m_gain[gainIndex] * MIX_MAX_VOLUME + 0.5f));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        return -1;
    }
    if (m_paused) {
        Mix_Pause(channel);  // started while the app is held: it plays once the app goes on
    }
    // An earlier voice keeps its map entry but loses the channel: if voice 9 takes channel 3 from
    // voice 5, Stop(5) must not silence it.
    m_channelVoice[channel] = voice;
    m_voiceChannel[voice] = channel;
    return voice;
}

void SdlAudioDevice::Stop(int voice) {
    if (voice != 0 && voice == m_pendingMusic.voice) {
        m_pendingMusic = {};
        return;
    }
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
    if (voice != 0 && voice == m_pendingMusic.voice) {
        return m_pendingMusic.loop;  // it will play once the output opens
    }
    if (!m_open) {
        return false;
    }
    // The channel keeps its last voice after the sound ends, so the mixer is asked too. A paused
    // channel still counts as playing.
    const auto found = m_voiceChannel.find(voice);
    return found != m_voiceChannel.end() && m_channelVoice[found->second] == voice &&
           Mix_Playing(found->second) != 0;
}

void SdlAudioDevice::SetGroupGain(MixerGroup group, float gain) {
    const int index = group == MixerGroup::Music ? 0 : 1;
    m_gain[index] = gain;
    if (!m_open) {
        return;
    }
    const int volume = static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f);
    if (group == MixerGroup::Music) {
        Mix_Volume(0, volume);
    } else {
        for (int channel = 1; channel < kChannels; ++channel) {
            Mix_Volume(channel, volume);
        }
    }
}

void SdlAudioDevice::SetPaused(bool paused) {
    // Remembered even while closed, so that PlayAs also holds music that Finish starts later.
    m_paused = paused;
#ifdef __EMSCRIPTEN__
    EM_ASM({ Module.kenmoraSoundHeld = !!$0; }, paused ? 1 : 0);  // for the page's test
#endif
    if (!m_open) {
        return;
    }
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace engine

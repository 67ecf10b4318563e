/*
 * Pushes one settings record into the mixer and the haptics each time the state is entered; the
 * constructor supplies a default record to start from.
 */
#include "shell/ControllAudio.h"

#include "const/CO.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

ControllAudio::ControllAudio() : _SettingData(std::make_shared<SettingData>()) {}

void ControllAudio::OnStateBegin() {
    const std::shared_ptr<SettingData> settings = _SettingData.Value();
    engine::AudioMixer& mixer = engine::Engine::Current().audio().mixer();
    // Muting leaves bgmVolume untouched, so switching the music on again restores its level.
    mixer.SetFloat("BGMVol", settings->bgm ? settings->bgmVolume : CO::AUDIO_MUTE);
    mixer.SetFloat("SEVol", settings->se ? settings->seVolume : CO::AUDIO_MUTE);
    engine::Haptics::SetEnabled(settings->vibrate);
}

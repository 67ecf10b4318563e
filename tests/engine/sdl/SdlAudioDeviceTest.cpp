// The SDL_mixer output opened late, as a window opens it after its first frame: clips asked for
// before are loaded then, the music asked for starts then, effects of that time are not played.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/sdl/SdlAudioDevice.h"

namespace {

using namespace engine;

// These tests follow one device from before its output opens to after it. Loading and playing are
// allowed from the start: music asked for early gets a voice that already counts as playing and
// keeps its number once Open has run, while an early effect is refused with -1. Stopping such a
// voice before Open must cancel it for good. The audio subsystem is started and shut down around
// each test.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL chooses its driver when the subsystem starts, so this must come first; the dummy
        // driver needs no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

    static std::string Sound(const char* name) { return std::string(KENMORA_TEST_ASSETS) + "/sounds/" + name; }
};

TEST_F(SdlAudioDeviceTest, WhatIsAskedForBeforeTheOutputOpensPlaysOnceItDoes) {
    SdlAudioDevice device(22050, 256);
    const auto music = device.Load(Sound("bgm_title.ogg"));
    const auto effect = device.Load(Sound("button.ogg"));
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(device.Play(*effect, MixerGroup::Effects, false), -1) << "an effect of its moment is not kept";
    const int voice = device.Play(*music, MixerGroup::Music, true);
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(device.IsPlaying(voice)) << "asked for, it counts as playing";

    device.Open();
    EXPECT_TRUE(device.opened());
    EXPECT_TRUE(device.IsPlaying(voice)) << "the music started with the voice it was given";
    EXPECT_GE(device.Play(*effect, MixerGroup::Effects, false), 0);
    // A clip loaded after the opening must play too, not only those that were waiting for it.
    const auto later = device.Load(Sound("solved.ogg"));
    ASSERT_NE(later, nullptr);
    EXPECT_GE(device.Play(*later, MixerGroup::Effects, false), 0);
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(SdlAudioDeviceTest, MusicStoppedBeforeTheOutputOpensNeverStarts) {
    SdlAudioDevice device(22050, 256);
    const auto music = device.Load(Sound("bgm_title.ogg"));
    const int voice = device.Play(*music, MixerGroup::Music, true);
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    device.Open();
    EXPECT_FALSE(device.IsPlaying(voice));
}

}  // namespace

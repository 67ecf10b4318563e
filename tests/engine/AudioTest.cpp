// The mixer's decibel parameters and sources playing through their groups.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;

TEST(AudioMixer, DecibelsBecomeGainsAndMinusEightyIsSilence) {
    RecordingAudioDevice device;
    AudioDevice* current = &device;
    AudioMixer mixer(current);
    EXPECT_TRUE(mixer.SetFloat("BGMVol", 0));
    // Gain is 10^(dB/20): 0 dB leaves the level at 1, and -20 dB gives 10^-1 = 0.1.
    EXPECT_TRUE(mixer.SetFloat("SEVol", -20));
    EXPECT_FLOAT_EQ(device.gain(MixerGroup::Music), 1);
    EXPECT_NEAR(device.gain(MixerGroup::Effects), 0.1f, 1e-6);
    // The formula alone would give 0.0001 here, so an exact 0 shows that the bottom of the range
    // is treated as silence.
    EXPECT_TRUE(mixer.SetFloat("SEVol", -80));
    EXPECT_FLOAT_EQ(device.gain(MixerGroup::Effects), 0);
    // A parameter name the mixer does not know is refused through the return value.
    EXPECT_FALSE(mixer.SetFloat("MasterVol", 0));
    // Starts at a value other than the expected one, so the -80 must come from GetFloat, which
    // returns the decibels as set and not the gain.
    float db = 0;
    EXPECT_TRUE(mixer.GetFloat("SEVol", db));
    EXPECT_FLOAT_EQ(db, -80);
}

TEST(AudioSource, PlaysLoopsAndOneShotsThroughItsGroup) {
    testing_support::EngineFixture fixture;
    RecordingAudioDevice device;
    fixture.engine().audio().SetDevice(&device);
    GameObject& object = ui::MakeObject(fixture.canvas(), "music", {0, 0}, {1, 1});
    AudioSource& music = object.AddComponent<AudioSource>(MixerGroup::Music);
    auto loop = fixture.engine().audio().Clip("sounds/loop.ogg");
    EXPECT_EQ(loop, fixture.engine().audio().Clip("sounds/loop.ogg")) << "a clip is loaded once";
    music.SetClip(loop);
    music.SetLoop(true);
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    music.PlayOneShot(fixture.engine().audio().Clip("sounds/line.wav"));
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    // Play and PlayOneShot each add one entry, in call order; Stop neither adds nor removes one.
    ASSERT_EQ(device.played().size(), 2u);
    EXPECT_EQ(device.played()[0].clip, "sounds/loop.ogg");
    EXPECT_TRUE(device.played()[0].loop);
    EXPECT_EQ(device.played()[1].group, MixerGroup::Music);
    // The device is declared after the fixture and so is destroyed before it; detaching it keeps
    // the engine from holding a dangling pointer during teardown.
    fixture.engine().audio().SetDevice(nullptr);
}

// The app not seen or not in front holds its sound where it is, and lets it go on after.
TEST(AudioSource, TheSoundHoldsWhileTheAppIsPaused) {
    testing_support::EngineFixture fixture;
    RecordingAudioDevice device;
    fixture.engine().audio().SetDevice(&device);
    fixture.engine().SetApplicationPaused(true);
    // No source exists here, so the pause reaches the device itself rather than going through
    // sources.
    EXPECT_TRUE(device.paused());
    fixture.engine().SetApplicationPaused(false);
    EXPECT_FALSE(device.paused());
    fixture.engine().audio().SetDevice(nullptr);
}

}  // namespace

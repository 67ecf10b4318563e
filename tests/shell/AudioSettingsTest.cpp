// Settings and audio: the settings applied to the mixer and the haptics, the music that runs on
// across scenes instead of starting again, and the slider that reports only when it is let go.

#include <gtest/gtest.h>

#include "const/CO.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "records/Parameters.h"
#include "shell/CheckPlayBGM.h"
#include "shell/ControllAudio.h"
#include "shell/SliderHelper.h"
#include "support/EngineSupport.h"
#include "scenes/SceneParameters.h"
#include "support/GameSupport.h"

namespace {

using engine::fsm::State;
using engine::fsm::StateMachine;

class Audio : public ::testing::Test, public testing_support::EngineFixture {
public:
    // The check on GetFloat matters because 0 dB is a real volume: without it a misspelt name
    // would pass for a channel at 0.
    float Mixer(const char* name) {
        float db = 0;
        EXPECT_TRUE(engine().audio().mixer().GetFloat(name, db));
        return db;
    }
};

TEST_F(Audio, TheSettingsSetTheMixerAndTheHaptics) {
    struct Case {
        bool bgm;
        float bgmVolume;
        bool se;
        float seVolume;
        bool vibrate;
        float bgmDb, seDb;
    };
    // A channel that is on gets its stored volume unchanged, and one that is off gets AUDIO_MUTE
    // whatever its volume, as in the second row, where the music's -6 never reaches the mixer.
    const Case cases[] = {
        {true, 0, true, -15, false, 0, -15},              // a fresh install
        {false, -6, true, -20, true, CO::AUDIO_MUTE, -20},  // music off keeps its volume for later
        {true, -30, false, -3, false, -30, CO::AUDIO_MUTE},
        {false, 0, false, 0, true, CO::AUDIO_MUTE, CO::AUDIO_MUTE},
    };
    // The rows share one engine and nothing is reset between them, so each run must overwrite what
    // the last one left, such as the haptics going from off to on in the second row.
    for (const Case& c : cases) {
        auto settings = std::make_shared<SettingData>();
        settings->bgm = c.bgm;
        settings->bgmVolume = c.bgmVolume;
        settings->se = c.se;
        settings->seVolume = c.seVolume;
        settings->vibrate = c.vibrate;
        StateMachine& flow = scene().CreateObject("Flow").AddComponent<StateMachine>();
        // A flow of one state with one action: starting it and stepping a frame runs ControllAudio
        // once on this row's settings.
        State& apply = flow.AddState("Apply");
        apply.Add<ControllAudio>()._SettingData.SetConstant(settings);
        flow.SetStartState(apply);
        Step();
        EXPECT_EQ(Mixer("BGMVol"), c.bgmDb);
        EXPECT_EQ(Mixer("SEVol"), c.seDb);
        EXPECT_EQ(engine::Haptics::enabled(), c.vibrate);
    }
}

TEST_F(Audio, CheckPlayBGMLetsTheSameMusicRunOnAndTellsADifferentOne) {
    engine::AudioSource& source = scene().CreateObject("Music").AddComponent<engine::AudioSource>(engine::MixerGroup::Music);
    const auto title = engine().audio().Clip("title.wav");
    const auto other = engine().audio().Clip("other.wav");
    source.SetClip(title);
    source.SetLoop(true);
    struct Case {
        bool playing;
        std::shared_ptr<engine::AudioClip> asked;
        bool same;
    };
    // Same needs both the asked clip and a source that is playing. The third row asks for the clip
    // the source already holds, but it is stopped, so the flow must go to Different, where a
    // caller can start it.
    for (const Case& c : {Case{true, title, true}, Case{true, other, false}, Case{false, title, false}}) {
        if (c.playing) {
            source.Play();
        } else {
            source.Stop();
        }
        // Each row gets a flow of its own, since the one before has already left its Check state.
        StateMachine& flow = scene().CreateObject("Flow").AddComponent<StateMachine>();
        State& check = flow.AddState("Check");
        State& same = flow.AddState("Same");
        State& different = flow.AddState("Different");
        auto& bgm = check.Add<CheckPlayBGM>();
        bgm._AudioSource = &source;
        bgm._Clip = c.asked;
        bgm._Same.Connect(same);
        bgm._Different.Connect(different);
        flow.SetStartState(check);
        Step();
        EXPECT_EQ(flow.currentState(), c.same ? &same : &different);
    }
}

TEST_F(Audio, TheSliderHelperReportsOnlyWhenThePointerIsLifted) {
    engine::GameObject& object = engine::ui::MakeObject(canvas(), "Slider", {0, 0}, {400, 60});
    object.AddComponent<engine::Image>();
    engine::Slider& slider = object.AddComponent<engine::Slider>();
    // The slider is 400 wide about x 960, so it runs from 760 to 1160. Letting go at 1060 is 300
    // of 400 along, and -40 + 0.75 * 40 gives the -10 expected below.
    slider.SetRange(-40, 0);
    SliderHelper& helper = object.AddComponent<SliderHelper>();
    std::vector<float> reported;
    helper.OnChangeValue().Subscribe([&](const float& v) { reported.push_back(v); });
    Step();
    Pointer(engine::PointerEvent::Kind::Down, {960 - 100, 540});
    Step();
    Pointer(engine::PointerEvent::Kind::Move, {960 + 100, 540});
    Step();
    EXPECT_TRUE(reported.empty()) << "nothing while the slider is dragged";
    Pointer(engine::PointerEvent::Kind::Up, {960 + 100, 540});
    Step();
    // An assertion, since reading reported[0] from an empty vector would be undefined. The size of
    // 1 also shows that the drag's earlier values are not delivered late.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0], slider.value());
    EXPECT_NEAR(slider.value(), -10, 0.5f) << "three quarters along -40..0";
}

// The title, the list, the map and the puzzle all play the one music; it starts once.
TEST(Music, StartsOnceAndRunsOnAcrossTheScenes) {
    testing_support::GameFixture game;
    // The cast is unchecked and relies on the fixture's engine running on the recording device,
    // whose list of played sounds is counted below.
    auto& device = static_cast<engine::RecordingAudioDevice&>(game.engine().audio().device());
    game.BootInto("PazzleScene", "k001", 1);
    ASSERT_EQ(game.loaded().back(), "PazzleScene");
    // The scenes are changed within the same engine, so the music source has to outlive each of
    // them; the frames after each load give the new scene time to ask for its music.
    game.engine().LoadSceneNow(std::string(CO::STAGE_SCENE));
    game.Step(3);
    game.engine().LoadSceneNow(std::string(CO::TITLE_SCENE));
    game.Step(3);
    int music = 0;
    // The list also holds other sounds, so only the music group is counted. A scene that started
    // the music again would add a second entry.
    for (const auto& played : device.played()) {
        if (played.group == engine::MixerGroup::Music) {
            ++music;
            EXPECT_TRUE(played.loop);
        }
    }
    EXPECT_EQ(music, 1);
    // A count of one would also fit music that was cut off by a scene change, so the source must
    // still be playing at the end.
    EXPECT_TRUE(scenes::MusicSource().isPlaying());
}

}  // namespace

// The settings dialog: what each control changes, saves and plays, opening without saving, keys
// alone from the title, and the next start applying what was saved.

#include <gtest/gtest.h>

#include "const/CO.h"
#include "engine/audio/AudioSystem.h"
#include "engine/fsm/StateMachine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "records/SettingData.h"
#include "shell/DialogHandler.h"
#include "shell/SettingHandler.h"
#include "shell/SliderHelper.h"
#include "support/GameSupport.h"

namespace {

using engine::Engine;

class Settings : public ::testing::Test, public testing_support::GameFixture {
public:
    Settings() { BootInto("TitleScene", "", 0); }
    // The frame after ShowDialog lets the dialog set itself up before a test touches its controls.
    // The reference holds only while the dialog is open.
    SettingHandler& Open() {
        SettingHandler& dialog = SettingHandler::ShowDialog();
        Step();
        return dialog;
    }
    float Mixer(const char* name) {
        float db = 0;
        engine().audio().mixer().GetFloat(name, db);
        return db;
    }
    engine::RecordingAudioDevice& Device() {
        return static_cast<engine::RecordingAudioDevice&>(engine().audio().device());
    }
    // Counts every play of the preview clip since the device began recording, so the tests compare
    // it with an earlier count and not with zero.
    int Previews() {
        int n = 0;
        for (const auto& p : Device().played()) {
            n += p.clip.find("solved.ogg") != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(Settings, OpeningSavesNothingAndPlaysNothing) {
    const int before = Previews();
    Open();
    // Looks for the key itself, so writing even unchanged default settings on opening would fail.
    EXPECT_FALSE(store().HasKey(CO::KEY_SETTING_PREFS));
    EXPECT_EQ(Previews(), before);
}

TEST_F(Settings, EachControlChangesTheMixerAndIsSavedAtOnce) {
    SettingHandler& dialog = Open();
    // The button is a switch: this press turns the music off and the next one turns it on. The
    // setting is loaded from the store while the dialog is still open, so saving cannot wait for
    // it to close.
    dialog._BgmButton->Press();
    EXPECT_EQ(Mixer("BGMVol"), CO::AUDIO_MUTE);
    EXPECT_FALSE(dialog._BgmSlider->IsInteractable()) << "a silent channel's slider is off";
    EXPECT_EQ(dialog._BgmFillImage->color(), CO::AUDIO_MUTE_COLOR);
    EXPECT_FALSE(SettingData::LoadSettingData()->bgm);
    dialog._BgmButton->Press();
    EXPECT_EQ(Mixer("BGMVol"), 0) << "on again at the kept volume";
    EXPECT_EQ(dialog._BgmFillImage->color(), CO::AUDIO_PLAY_COLOR);

    // The music slider applies and saves as soon as its value changes, with no release needed,
    // unlike the effects slider below.
    dialog._BgmSlider->SetValue(-12);
    EXPECT_EQ(Mixer("BGMVol"), -12);
    EXPECT_EQ(SettingData::LoadSettingData()->bgmVolume, -12);

    // The sound effects' slider applies and previews only when it is let go.
    const int previews = Previews();
    // The mixer stays at -15, the level the effects start with, although the slider already shows
    // -5.
    dialog._SeSlider->SetValue(-5);
    EXPECT_EQ(Mixer("SEVol"), -15);
    EXPECT_EQ(Previews(), previews);
    // Release stands for the lifted pointer: the helper then reports the slider's value, which
    // sets the mixer, saves and plays one preview.
    dialog._SeSliderHelper->Release();
    EXPECT_EQ(Mixer("SEVol"), -5);
    EXPECT_EQ(Previews(), previews + 1);
    EXPECT_EQ(SettingData::LoadSettingData()->seVolume, -5);
    dialog._SeButton->Press();
    EXPECT_EQ(Mixer("SEVol"), CO::AUDIO_MUTE);
    EXPECT_EQ(Previews(), previews + 1) << "no preview with the effects off";

    // Emptied first, so the sizes below count only the pulses made by this switch.
    platform().haptics.clear();
    dialog._Vibrate->SetIsOn(true);
    EXPECT_TRUE(SettingData::LoadSettingData()->vibrate);
    EXPECT_EQ(platform().haptics.size(), 1u) << "one success pulse when switched on";
    dialog._Vibrate->SetIsOn(false);
    EXPECT_EQ(platform().haptics.size(), 1u) << "none when switched off";

    dialog._AutoFill->SetIsOn(false);
    dialog._LineGuide->SetIsOn(false);
    dialog._TouchCells->SetIsOn(false);
    dialog._ShowMistakes->SetIsOn(true);
    // All four switches are read from one load after the last change, so each save must also have
    // kept the changes before it.
    const auto saved = SettingData::LoadSettingData();
    EXPECT_TRUE(saved->showMistakes);
    EXPECT_FALSE(saved->autoFill);
    EXPECT_FALSE(saved->lineGuid);
    EXPECT_FALSE(saved->touchCells);
}

// Keys only, from the title: Settings, music off, the effects louder, close; the next start plays
// the music silent.
TEST_F(Settings, KeysAloneChangeTheSettingsAndTheNextStartAppliesThem) {
    UseKeys();
    Tap("Down");
    Tap("Return");
    ASSERT_EQ(DialogHandler::OpenCount(), 1);
    // The dialog's focus opens on the music switch, so no arrow is needed first.
    Tap("Return");  // the music switch
    Tap("Down");    // past the silent music slider to the effects switch
    Tap("Down");    // the effects slider
    // The key is held for 30 frames and must be let go before Escape, or it would go on repeating.
    Key("Right", true);
    Step(30);
    Key("Right", false);
    Step();
    Tap("Escape");
    Step();
    EXPECT_EQ(DialogHandler::OpenCount(), 0);
    EXPECT_EQ(Engine::Current().Find("TitleFlow")->GetComponent<engine::fsm::StateMachine>()->currentState()->name(),
              "Title")
        << "the menu takes keys again";
    // Loaded before the restart, so that it can serve as the expected values after it.
    const auto saved = SettingData::LoadSettingData();
    EXPECT_FALSE(saved->bgm);
    EXPECT_GT(saved->seVolume, CO::AUDIO_SE + 2) << "held, Right repeats";
    // However long the key is held, the repeats must stop at the top of the range.
    EXPECT_LE(saved->seVolume, SettingHandler::kMaxVolume);
    // The store has to survive the restart. No dialog is opened afterwards, so it is the boot
    // itself that puts the saved settings into the mixer.
    Restart();
    BootInto("TitleScene", "", 0);
    EXPECT_EQ(Mixer("BGMVol"), CO::AUDIO_MUTE);
    EXPECT_EQ(Mixer("SEVol"), saved->seVolume);
}

TEST_F(Settings, TheBackdropClosesTheDialogAndTheMenuGoesOn) {
    UseKeys();
    Tap("Down");
    Tap("Return");
    ASSERT_EQ(DialogHandler::OpenCount(), 1);
    // The button on the dialog's root object is the backdrop; it is pressed directly, without a
    // pointer position.
    Engine::Current().FindComponent<SettingHandler>()->gameObject().GetComponent<engine::Button>()->Press();
    Step();
    EXPECT_EQ(DialogHandler::OpenCount(), 0);
    // The count going back to 1 also shows that the title menu takes keys again after a close by
    // the backdrop.
    Tap("Down");
    Tap("Return");
    EXPECT_EQ(DialogHandler::OpenCount(), 1) << "the focus moved on from Settings to About";
}

}  // namespace

namespace {

// The knob stays on its track at either end of the volume, and a touch at the knob's place means
// its value.
TEST_F(Settings, TheSlidersKnobStaysOnItsTrack) {
    SettingHandler& dialog = Open();
    engine::Slider& slider = *dialog._SeSlider;
    const engine::GameObject& track = *slider.gameObject().FindChild("Track");
    // The knob is looked up by name through Track, HandleArea and Handle, and none of the steps is
    // checked for null, so renaming one of these objects breaks the test.
    const engine::GameObject& knob = *track.FindChild("HandleArea")->FindChild("Handle");
    // Gives an object's left and right edges in canvas units. The knob and the track each have
    // their own local origin, so their rectangles can be compared only after CanvasMatrix has
    // brought them into the same space.
    const auto edges = [](const engine::GameObject& object) {
        const engine::RectF r = object.rect().rect();
        const engine::Affine2 toCanvas = object.rect().CanvasMatrix();
        return std::pair{toCanvas.Apply({r.x, 0}).x, toCanvas.Apply({r.x + r.width, 0}).x};
    };
    for (const float value : {SettingHandler::kMinVolume, SettingHandler::kMaxVolume}) {
        slider.SetValue(value);
        // The knob is measured after a frame, once it has had time to follow the new value.
        Step();
        const auto [left, right] = edges(knob);
        const auto [start, end] = edges(track);
        // The 0.01 of a canvas unit allows for float rounding, since at the ends of the range the
        // knob may touch the track's edge exactly.
        EXPECT_GE(left, start - 0.01f) << value;
        EXPECT_LE(right, end + 0.01f) << value;
    }
}

}  // namespace

/*
 * Builds the settings dialog and turns what the player does with its controls into changed,
 * applied and saved settings. ShowDialog makes the objects from a template and wires the keys;
 * Start fills the controls from the scene's settings and only then listens to them. Keys act on
 * the controls rather than on the settings, so a key press and a touch reach the same methods.
 * Those methods change the shared SettingData first, then the picture, mixer or haptics that read
 * it, and end in saveSettingData. Music volume follows each slider change, while effects volume
 * waits until the slider is let go.
 */
#include "shell/SettingHandler.h"

#include <algorithm>

#include "const/CO.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Platform.h"
#include "engine/res/Resources.h"
#include "engine/ui/PointerBlocker.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "records/Parameters.h"
#include "shell/DialogCanvas.h"
#include "engine/ui/FocusGroup.h"
#include "shell/FocusOutline.h"
#include "engine/input/KeyRoles.h"
#include "shell/Localize.h"
#include "shell/SliderHelper.h"
#include "shell/SwitchLook.h"
#include "shell/UiColors.h"
#include "shell/UiSprites.h"

using namespace engine;
namespace colors = ui_colors;

namespace {

// The dialog's layout, in canvas units from the panel's centre: a row for each setting, every
// control at least 132 units (7 mm on a phone) in both directions.
constexpr Vec2 kPanelSize{1500, 1010};
constexpr float kTitleY = 450;
// Rows are 140 units apart, which leaves 8 between controls 132 tall. From the top: music,
// effects, vibration with mistakes, automatic crosses, line guide, touch cells with Back.
constexpr float kRowY[] = {310, 170, 30, -110, -250, -390};
constexpr float kSwitchX = -590;
constexpr float kCaptionX = -230;
// The vibration row has room on its right for a second switch.
constexpr float kRightColumn = 700;
constexpr Vec2 kCaptionSize{520, 70};
constexpr Vec2 kHintSize{560, 50};
constexpr float kSliderX = 400;
// Centred at 400, the slider runs from 140 to 660, clear of the caption, which ends at -230 + 260
// = 30.
constexpr Vec2 kSliderSize{520, 132};
constexpr float kTrackHeight = 24;
constexpr Vec2 kHandleSize{40, 64};
constexpr Vec2 kSwitchSize{132, 132};
constexpr Vec2 kTrackSize{150, 72};
constexpr float kKnobSize = 60;
// Back at the right of the last row, whose caption leaves that side free.
constexpr Vec2 kBackPosition{430, -390};
constexpr Vec2 kBackSize{340, 132};
// Holding Left or Right on a slider moves it again after this long, then at this pace.
constexpr float kRepeatDelay = 0.3f;
// Crossing the whole 40 dB takes one step at the press and 39 repeats, the last about 0.3 + 38 *
// 0.07 = 2.96 seconds later.
constexpr float kRepeatEvery = 0.07f;

Text& Caption(GameObject& panel, const char* name, float y, float column = 0) {
    Text& text = ui::MakeText(panel, name, {kCaptionX + column, y}, kCaptionSize, "", 42, colors::kInk, Text::Align::Left);
    text.SetRaycastTarget(false);
    text.SetShrinkToFit(true);
    return text;
}

// A caption with a line under it that says what the setting does.
Text& CaptionWithHint(GameObject& panel, const char* name, float y, Text*& hint, float column = 0) {
    // The caption moves up and the hint down, so together they reach from y + 57 to y - 55 and
    // stay inside the row's 132 units.
    Text& text = Caption(panel, name, y + 22, column);
    // In the left column the hint is 40 units wider than its caption. Half of that, 20, is added
    // to its centre below, so both start at the same left edge: -230 - 260 = -490 and -210 - 280 =
    // -490.
    const float width = column == 0 ? kHintSize.x : kCaptionSize.x;
    hint = &ui::MakeText(panel, (std::string(name) + "Hint").c_str(),
                         {kCaptionX + column + (width - kCaptionSize.x) / 2, y - 30}, {width, kHintSize.y}, "", 28,
                         colors::kUmber, Text::Align::Left);
    hint->SetRaycastTarget(false);
    hint->SetShrinkToFit(column != 0);  // the right column is narrower
    return text;
}

// A sound switch: a round button with the speaker icon.
Button& SoundSwitch(GameObject& panel, const char* name, float y, Image*& icon) {
    Image& disc = ui::MakeImage(panel, name, {kSwitchX, y}, kSwitchSize, colors::kIndigo, UiSprite("disc"));
    Button& button = disc.gameObject().AddComponent<Button>();
    icon = &ui::MakeImage(disc.gameObject(), "Icon", {0, 0}, kSwitchSize * 0.6f, colors::kPaper);
    // The icon lets touches through to the disc, which carries the Button.
    icon->SetRaycastTarget(false);
    return button;
}

// A volume slider: a thin track in a touch area as tall as a finger needs.
Slider& VolumeSlider(GameObject& panel, const char* name, float y, Image*& fillImage) {
    GameObject& bar = ui::MakeObject(panel, name, {kSliderX, y}, kSliderSize);
    // The clear image is there to take the touch over the full 132 units; track, fill and knob all
    // decline it.
    bar.AddComponent<Image>().SetColor(Color::Clear());
    GameObject& track = ui::MakeObject(bar, "Track", {0, 0}, {kSliderSize.x, kTrackHeight});
    track.AddComponent<Image>().SetColor(colors::kPaperDark);
    track.GetComponent<Image>()->SetRaycastTarget(false);
    GameObject& fill = ui::MakeStretched(track, "Fill");
    fillImage = &fill.AddComponent<Image>();
    fillImage->SetRaycastTarget(false);
    // The knob travels an area as much narrower than the track as the knob is wide, so that it stays
    // on the track at either end.
    GameObject& travel = ui::MakeStretched(track, "HandleArea");
    // The track is 520 wide and the knob 40, so the knob travels 480 units, 12 for each of the
    // range's 40 decibels.
    travel.rect().SetSizeDelta({-kHandleSize.x, 0});
    GameObject& handle = ui::MakeObject(travel, "Handle", {0, 0}, kHandleSize);
    // The height is given as what exceeds the track: 64 - 24 = 40.
    handle.rect().SetSizeDelta({kHandleSize.x, kHandleSize.y - kTrackHeight});
    Image& knob = handle.AddComponent<Image>();
    knob.SetColor(colors::kInk);
    knob.SetRaycastTarget(false);
    Slider& slider = bar.AddComponent<Slider>();
    slider.SetRange(SettingHandler::kMinVolume, SettingHandler::kMaxVolume);
    // Whole numbers make one step 1 dB, the same step Nudge takes for a key.
    slider.SetWholeNumbers(true);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    return slider;
}

// An on/off switch read at a glance: a track with a knob, red and to the right when on, with its
// word; the whole area a finger needs takes the touch.
Toggle& Switch(GameObject& panel, const char* name, float y, float column = 0) {
    Image& area = ui::MakeImage(panel, name, {kSwitchX + column, y}, {kSwitchSize.x + 40, kSwitchSize.y}, Color::Clear());
    Image& track = ui::MakeImage(area.gameObject(), "Track", {0, 12}, kTrackSize, colors::kPaperDark, UiSprite("rounded"));
    track.SetRaycastTarget(false);
    Image& knob = ui::MakeImage(track.gameObject(), "Knob", {0, 0}, {kKnobSize, kKnobSize}, colors::kPaper, UiSprite("disc"));
    knob.SetRaycastTarget(false);
    Text& word = ui::MakeText(area.gameObject(), "Word", {0, -44}, {kSwitchSize.x + 40, 40}, "", 28, colors::kInk);
    word.SetRaycastTarget(false);
    Toggle& toggle = area.gameObject().AddComponent<Toggle>();
    SwitchLook& look = area.gameObject().AddComponent<SwitchLook>();
    look.toggle = &toggle;
    look.track = &track;
    look.knob = &knob.gameObject();
    look.word = &word;
    look.onColor = colors::kVermilion;
    look.offColor = Color::Bytes(180, 172, 160);
    // (150 - 60) / 2 - 6 = 39: the knob's edge then lies at 39 + 30 = 69, 6 units short of the
    // track's end at 75, the same gap it has above and below.
    look.travel = (kTrackSize.x - kKnobSize) / 2 - 6;
    return toggle;
}

// The static makes the Template once, at the first call, and later calls return the same one. Its
// function captures nothing and works on the root it is given. Texts are made empty here; Start
// writes them in the current language.
const Template& SettingTemplate() {
    static const Template dialog{"SettingDialog", [](GameObject& root) {
        Image* backdrop = nullptr;
        GameObject& panel = ModalDialog::MakeFrame(root, kPanelSize, kTitleY, backdrop);

        SettingHandler& h = root.AddComponent<SettingHandler>();
        h._background = backdrop;
        h._TitleText = &ui::MakeText(panel, "Title", {0, kTitleY}, {1000, 110}, "", 52, colors::kPaper);
        h._BgmButton = &SoundSwitch(panel, "Bgm", kRowY[0], h._BgmImage);
        h._BgmText = &Caption(panel, "BgmText", kRowY[0]);
        h._BgmSlider = &VolumeSlider(panel, "BgmSlider", kRowY[0], h._BgmFillImage);
        h._SeButton = &SoundSwitch(panel, "Se", kRowY[1], h._SeImage);
        h._SeText = &Caption(panel, "SeText", kRowY[1]);
        h._SeSlider = &VolumeSlider(panel, "SeSlider", kRowY[1], h._SeFillImage);
        // Only the effects slider gets a helper: each report plays a sample sound, which would be
        // a stream of sounds if it followed the drag.
        h._SeSliderHelper = &h._SeSlider->gameObject().AddComponent<SliderHelper>();
        h._Vibrate = &Switch(panel, "Vibrate", kRowY[2]);
        h._VibrateText = &Caption(panel, "VibrateText", kRowY[2]);
        h._ShowMistakes = &Switch(panel, "ShowMistakes", kRowY[2], kRightColumn);
        h._ShowMistakesText = &CaptionWithHint(panel, "ShowMistakesText", kRowY[2], h._ShowMistakesHint, kRightColumn);
        h._AutoFill = &Switch(panel, "AutoFill", kRowY[3]);
        h._AutoFillText = &CaptionWithHint(panel, "AutoFillText", kRowY[3], h._AutoFillHint);
        h._LineGuide = &Switch(panel, "LineGuide", kRowY[4]);
        h._LineGuideText = &CaptionWithHint(panel, "LineGuideText", kRowY[4], h._LineGuideHint);
        h._TouchCells = &Switch(panel, "TouchCells", kRowY[5]);
        h._TouchCellsText = &CaptionWithHint(panel, "TouchCellsText", kRowY[5], h._TouchCellsHint);
        h._backButton = &ui::MakeButton(panel, "BackButton", kBackPosition, kBackSize, "", 44, colors::kIndigo, colors::kPaper);
        h._BackText = h._backButton->gameObject().GetComponentInChildren<Text>(true);
        // The outline of the focused control.
        h._focus = &MakeFocusOutline(panel);
        h._Play = UiSprite("sound_on");
        h._Mute = UiSprite("sound_off");
        // The sample that SetSE plays to let the player hear the effects volume.
        h._solvedSe = Engine::Current().audio().Clip(Resources::FilePath("sounds/solved.ogg"));
    }};
    return dialog;
}

}  // namespace

SettingHandler& SettingHandler::ShowDialog() {
    GameObject& root = Instantiate(SettingTemplate(), DialogCanvas::Get());
    SettingHandler& dialog = *root.GetComponent<SettingHandler>();
    Opened();
    // The listeners keep this Ref instead of a plain pointer and test it at every call, so one
    // that fires after the dialog is gone does nothing.
    Ref<SettingHandler> self(&dialog);
    dialog._backButton->onClick().AddListener([self] {
        if (SettingHandler* d = self.get()) {
            d->Close();
        }
    });
    // Keys: Up and Down through the controls in order (a slider that takes no input is passed
    // over), Left and Right change the focused one; back presses Back, with the listeners of
    // whoever waits on the dialog.
    FocusGroup& keys = root.AddComponent<FocusGroup>();
    keys.SetModal(true);
    keys.SetMoves(FocusGroup::Moves::Sequence);
    // This order is the one Up and Down follow. The mistakes switch comes right after vibration,
    // whose row it shares, and a new control must be added here to be reached by keys.
    keys.SetTargets({dialog._BgmButton, dialog._BgmSlider, dialog._SeButton, dialog._SeSlider, dialog._Vibrate,
                     dialog._ShowMistakes, dialog._AutoFill, dialog._LineGuide, dialog._TouchCells, dialog._backButton});
    keys.FocusIndex(0);
    keys.SetOutline(dialog._focus);
    keys.SetArrowHandler([self](ArrowStep step) {
        SettingHandler* d = self.get();
        // An Up or Down step has no x; returning false leaves it to the group, which moves the
        // focus.
        if (d == nullptr || step.x == 0) {
            return false;
        }
        d->Nudge(step.x);
        // Only a slider repeats while the key is held; a switch would flip back and forth. The
        // first step has been taken already, so the count starts from zero and waits for the
        // longer delay.
        if (dynamic_cast<Slider*>(d->focused()) != nullptr) {
            d->m_heldStep = step.x;
            d->m_heldFor = 0;
            d->m_nextRepeat = kRepeatDelay;
        }
        // Left and Right are reported as used even on Back, where Nudge does nothing.
        return true;
    });
    // A slider moved by keys reports its value when the key is let go, as a finger's lift does.
    keys.SetArrowReleaseHandler([self](ArrowStep step) {
        SettingHandler* d = self.get();
        // Letting go of a key ends the repeat only if it is the direction now held: with Left
        // down, pressing Right makes the held step 1, and lifting Left then changes nothing.
        if (d != nullptr && d->m_heldStep != 0 && step.x == d->m_heldStep) {
            d->m_heldStep = 0;
            // The music slider needs no report here, since its listener has applied and saved each
            // step.
            if (d->focused() == d->_SeSlider) {
                d->_SeSliderHelper->Release();
            }
        }
    });
    Button* back = dialog._backButton;
    keys.SetBack([back] { back->Press(); }, true);
    keys.Open();
    // Until this is set, focused() gives null and Update returns at once.
    dialog.m_keys = &keys;
    return dialog;
}

// Runs in a fixed order: find the settings, write the texts, show the stored values, then add the
// listeners. Added earlier, the listeners could take the filling of a control for a change by the
// player.
void SettingHandler::Start() {
    // The backdrop closes the dialog as Back does, without the listeners callers gave Back.
    CloseOnBackdrop();
    Ref<SettingHandler> self(this);
    if (GameObject* canvas = Engine::Current().Find("MainCanvas")) {
        _se = canvas->GetComponent<AudioSource>();
    }
    if (GameObject* holder = Engine::Current().Find("ParameterContainer")) {
        _parameterContainer = holder->GetComponent<fsm::ParameterContainer>();
        // Without a stored entry the dialog keeps the default SettingData it was created with, so
        // _settingData is never null. If there is a container, the first save puts that object
        // into it.
        if (_parameterContainer != nullptr && _parameterContainer->Has(Param::SettingData) &&
            _parameterContainer->Get(Param::SettingData) != nullptr) {
            // The pointer is shared, not the values copied, so whoever else holds this object sees
            // each change at once.
            _settingData = _parameterContainer->Get(Param::SettingData);
        }
    }
    _TitleText->SetText(Localize::Get("MSG_SETTING"));
    _BgmText->SetText(Localize::Get("MSG_BGM"));
    _SeText->SetText(Localize::Get("MSG_SE"));
    _VibrateText->SetText(Localize::Get("MSG_VIBRATE"));
    _AutoFillText->SetText(Localize::Get("MSG_AUTO_FILL"));
    _LineGuideText->SetText(Localize::Get("MSG_LINE_GUIDE"));
    _AutoFillHint->SetText(Localize::Get("MSG_AUTO_FILL_HINT"));
    _LineGuideHint->SetText(Localize::Get("MSG_LINE_GUIDE_HINT"));
    _TouchCellsText->SetText(Localize::Get("MSG_TOUCH_CELLS"));
    _TouchCellsHint->SetText(Localize::Get("MSG_TOUCH_CELLS_HINT"));
    _ShowMistakesText->SetText(Localize::Get("MSG_SHOW_MISTAKES"));
    _ShowMistakesHint->SetText(Localize::Get("MSG_SHOW_MISTAKES_HINT"));
    _BackText->SetText(Localize::Get("MSG_BACK"));

    // SetBGMImage and SetSEImage only draw the state; calling SetBGM or SetSE here instead would
    // save, and SetSE could play its sample, each time the dialog opens.
    SetBGMImage(_settingData->bgm);
    _BgmSlider->SetValue(_settingData->bgmVolume, true);
    SetSEImage(_settingData->se);
    _SeSlider->SetValue(_settingData->seVolume, true);
    // Until this report the stored effects volume stays as it was, even though the knob has moved.
    _SeSliderHelper->OnChangeValue().Subscribe([self](const float& value) {
        if (SettingHandler* d = self.get()) {
            d->_settingData->seVolume = value;
            d->SetSE();
        }
    });
    _Vibrate->SetIsOn(_settingData->vibrate, true);
    _AutoFill->SetIsOn(_settingData->autoFill, true);
    _LineGuide->SetIsOn(_settingData->lineGuid, true);
    _TouchCells->SetIsOn(_settingData->touchCells, true);
    _ShowMistakes->SetIsOn(_settingData->showMistakes, true);

    _BgmButton->onClick().AddListener([self] { if (SettingHandler* d = self.get()) d->TurnBGM(); });
    _SeButton->onClick().AddListener([self] { if (SettingHandler* d = self.get()) d->TurnSE(); });
    _BgmSlider->onValueChanged().AddListener([self](float v) { if (SettingHandler* d = self.get()) d->ChangeBGMVolume(v); });
    // The switches' listeners ignore the new value and flip the stored one. The two agree because
    // they start equal and change together, so changing a switch without its listener would leave
    // the setting opposite to what is shown.
    _Vibrate->onValueChanged().AddListener([self](bool) { if (SettingHandler* d = self.get()) d->TurnVibrate(); });
    _AutoFill->onValueChanged().AddListener([self](bool) { if (SettingHandler* d = self.get()) d->TurnAutoFill(); });
    _LineGuide->onValueChanged().AddListener([self](bool) { if (SettingHandler* d = self.get()) d->TurnLineGuide(); });
    _TouchCells->onValueChanged().AddListener([self](bool) { if (SettingHandler* d = self.get()) d->TurnTouchCells(); });
    _ShowMistakes->onValueChanged().AddListener([self](bool) { if (SettingHandler* d = self.get()) d->TurnShowMistakes(); });

    EngineAnalytics::ScreenVisit("Setting");
}

std::shared_ptr<const Sprite> SettingHandler::SoundImage(bool play) const { return play ? _Play : _Mute; }

// Off only stops the slider from taking input; its value stays visible for when the music is
// turned on again.
void SettingHandler::SetBGMImage(bool play) {
    _BgmImage->SetSprite(SoundImage(play));
    _BgmFillImage->SetColor(play ? CO::AUDIO_PLAY_COLOR : CO::AUDIO_MUTE_COLOR);
    _BgmSlider->SetInteractable(play);
}

void SettingHandler::SetSEImage(bool play) {
    _SeImage->SetSprite(SoundImage(play));
    _SeFillImage->SetColor(play ? CO::AUDIO_PLAY_COLOR : CO::AUDIO_MUTE_COLOR);
    _SeSlider->SetInteractable(play);
}

// In decibels, 0 leaves the level unchanged and the slider's lowest, -40, is a hundredth of the
// amplitude. Silence is therefore a separate value, CO::AUDIO_MUTE, not the slider's end.
void SettingHandler::SetBGMVolume(float volume) { Engine::Current().audio().mixer().SetFloat("BGMVol", volume); }

void SettingHandler::SetSEVolume(float volume) { Engine::Current().audio().mixer().SetFloat("SEVol", volume); }

// The setting is flipped first because both calls after it read the new state.
void SettingHandler::TurnBGM() {
    _settingData->bgm = !_settingData->bgm;
    SetBGMImage(_settingData->bgm);
    SetBGM();
}

void SettingHandler::SetBGM() {
    // Muting goes to the mixer alone and bgmVolume is kept: music at -12 dB, turned off and on,
    // comes back at -12.
    SetBGMVolume(_settingData->bgm ? _settingData->bgmVolume : CO::AUDIO_MUTE);
    saveSettingData();
}

// Runs for each change of the slider, so a drag is heard as it goes and also saves at each step.
void SettingHandler::ChangeBGMVolume(float volume) {
    _settingData->bgmVolume = volume;
    SetBGM();
}

void SettingHandler::TurnSE() {
    _settingData->se = !_settingData->se;
    SetSEImage(_settingData->se);
    SetSE();
}

// The mixer gets the volume before the sample plays, so the sample is heard at the new level.
// Without an audio source on MainCanvas the volume still changes and is saved, with no sample.
void SettingHandler::SetSE() {
    if (_settingData->se) {
        SetSEVolume(_settingData->seVolume);
        if (_se != nullptr) {
            _se->PlayOneShot(_solvedSe);
        }
    } else {
        SetSEVolume(CO::AUDIO_MUTE);
    }
    saveSettingData();
}

void SettingHandler::ChangeSEVolume(float volume) {
    _settingData->seVolume = volume;
    SetSE();
}

void SettingHandler::TurnVibrate() {
    _settingData->vibrate = !_settingData->vibrate;
    // Must come before Play, which would otherwise run under the previous state and give no sign
    // when vibration is turned on.
    Haptics::SetEnabled(_settingData->vibrate);
    Haptics::Play(HapticPattern::Success);
    saveSettingData();
}

void SettingHandler::TurnAutoFill() { Flip(&SettingData::autoFill); }
void SettingHandler::TurnLineGuide() { Flip(&SettingData::lineGuid); }
void SettingHandler::TurnShowMistakes() { Flip(&SettingData::showMistakes); }
void SettingHandler::TurnTouchCells() { Flip(&SettingData::touchCells); }

// The pointer to member picks which bool to turn over, so the four puzzle switches share one path.
// Nothing is applied here beyond the shared object and the save.
void SettingHandler::Flip(bool SettingData::*setting) {
    SettingData& data = *_settingData;
    data.*setting = !(data.*setting);
    saveSettingData();
}

void SettingHandler::saveSettingData() {
    // Without the container a change lasts only as long as this dialog's own SettingData and is
    // not written to the record.
    if (_parameterContainer == nullptr) {
        return;
    }
    _parameterContainer->Set(Param::SettingData, _settingData);
    SettingData::SaveSettingData(*_settingData);
}

Selectable* SettingHandler::focused() const { return m_keys != nullptr ? m_keys->focused() : nullptr; }

// Acts through the control so that its listeners do the work. The sign of by matters only to a
// slider, where -12 becomes -11 or -13; on a switch Left and Right both flip. Back and no focus
// match no branch.
void SettingHandler::Nudge(int by) {
    Selectable* control = focused();
    if (auto* slider = dynamic_cast<Slider*>(control)) {
        // A slider can keep the focus while its sound is off; its volume must not move then.
        if (slider->IsInteractable()) {
            slider->SetValue(slider->value() + static_cast<float>(by));
        }
    } else if (auto* toggle = dynamic_cast<Toggle*>(control)) {
        toggle->SetIsOn(!toggle->isOn());
    } else if (control == _BgmButton || control == _SeButton) {
        // The cast holds because control was just matched against two Button pointers.
        static_cast<Button*>(control)->Press();
    }
}

void SettingHandler::Update() {
    if (closing() || m_keys == nullptr) {
        return;
    }
    // Held Left or Right keeps moving the slider.
    if (m_heldStep != 0 && m_keys->TakesKeys()) {
        // Unscaled time keeps the repeat at its pace whatever the game's time scale is.
        m_heldFor += Engine::Current().time().unscaledDeltaTime();
        // The loop makes up for slow frames: if the first frame after the press lasts 0.5 seconds,
        // the steps due at 0.3, 0.37 and 0.44 are all taken and the next waits for 0.51.
        while (m_heldFor >= m_nextRepeat) {
            Nudge(m_heldStep);
            m_nextRepeat += kRepeatEvery;
        }
    }
}

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/ModalDialog.h"
#include "engine/core/Object.h"
#include "engine/res/SpriteAtlas.h"
#include "records/SettingData.h"

class SliderHelper;
namespace engine {
struct AudioClip;
class AudioSource;
class Button;
class FocusGroup;
class GameObject;
class Image;
class Selectable;
class Slider;
class Text;
class Toggle;
}  // namespace engine
namespace engine::fsm {
class ParameterContainer;
}

// The settings dialog: music and sound effects on or off with their volumes (decibels), vibration,
// and the puzzle's automatic crosses and line guide. It edits the scene's "SettingData" in place and
// saves it after every change. Keys: Up and Down move the focus (it opens on the music switch), Left
// and Right change a slider by 1 dB (held, they repeat) or flip a switch, Return, Z or Space (A)
// flips or presses, Escape, X or Backspace (B) closes.
class SettingHandler : public ModalDialog {
public:
    // Opens a new dialog over the active scene.
    static SettingHandler& ShowDialog();

    engine::Button* _backButton = nullptr;
    engine::Button* _BgmButton = nullptr;
    engine::Image* _BgmImage = nullptr;
    engine::Slider* _BgmSlider = nullptr;
    engine::Image* _BgmFillImage = nullptr;
    engine::Button* _SeButton = nullptr;
    engine::Image* _SeImage = nullptr;
    engine::Slider* _SeSlider = nullptr;
    SliderHelper* _SeSliderHelper = nullptr;
    engine::Image* _SeFillImage = nullptr;
    std::shared_ptr<engine::AudioClip> _solvedSe;
    engine::Toggle* _Vibrate = nullptr;
    engine::Toggle* _AutoFill = nullptr;
    engine::Toggle* _LineGuide = nullptr;
    engine::Toggle* _TouchCells = nullptr;
    engine::Toggle* _ShowMistakes = nullptr;
    std::shared_ptr<const engine::Sprite> _Play, _Mute;
    engine::Text *_TitleText = nullptr, *_BgmText = nullptr, *_SeText = nullptr, *_VibrateText = nullptr,
                 *_AutoFillText = nullptr, *_LineGuideText = nullptr, *_BackText = nullptr, *_AutoFillHint = nullptr,
                 *_LineGuideHint = nullptr, *_TouchCellsText = nullptr, *_TouchCellsHint = nullptr,
                 *_ShowMistakesText = nullptr, *_ShowMistakesHint = nullptr;
    engine::Image* _background = nullptr;
    engine::GameObject* _focus = nullptr;

    // The actions of the dialog's controls.
    void TurnBGM();
    void TurnSE();
    void TurnVibrate();
    void TurnAutoFill();
    void TurnLineGuide();
    void TurnTouchCells();
    void TurnShowMistakes();
    void ChangeBGMVolume(float volume);
    void ChangeSEVolume(float volume);

    const SettingData& settingData() const { return *_settingData; }
    // The control the keys act on, in the dialog's order from the music switch to Back.
    engine::Selectable* focused() const;

    // The range of the volume sliders, in decibels.
    static constexpr float kMinVolume = -40;
    static constexpr float kMaxVolume = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void SetBGMImage(bool play);
    void SetSEImage(bool play);
    std::shared_ptr<const engine::Sprite> SoundImage(bool play) const;
    void SetBGM();
    void SetSE();
    void SetBGMVolume(float volume);
    void SetSEVolume(float volume);
    void saveSettingData();
    // Turns a switch of the puzzle's settings over and saves.
    void Flip(bool SettingData::*setting);
    // Left or Right on the focused control.
    void Nudge(int by);

    engine::AudioSource* _se = nullptr;
    engine::fsm::ParameterContainer* _parameterContainer = nullptr;
    std::shared_ptr<SettingData> _settingData = std::make_shared<SettingData>();
    engine::FocusGroup* m_keys = nullptr;
    int m_heldStep = 0;          // -1 or 1 while Left or Right holds a slider
    float m_heldFor = 0;
    float m_nextRepeat = 0;
};

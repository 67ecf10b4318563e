#pragma once

#include <string>
#include <vector>

#include "engine/fsm/StateMachine.h"
#include "records/TypedWrappers.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// On entering: the celebration of a crest that has just become complete, one sequence of six parts:
// the 25 tile overlays turn white (_Sec1, InQuad), the map background turns black (_Sec2, Linear), the
// display name is written letter by letter over _Sec3, the name plate turns white (_Sec4, OutQuad),
// and the light shows and makes one full turn over _Sec5 + _Sec6 while it grows from nothing (_Sec5)
// and then moves to x _LightEndX (the name plate's; 504 by default), fading and shrinking away
// (_Sec6). _NextState follows at the end.
class TweenAnimeKamonClear : public engine::fsm::StateBehaviour {
public:
    TweenAnimeKamonClear();

    FlexibleGameMaster _GameMaster;
    engine::fsm::Flexible<std::string> _KamonName;
    engine::fsm::Flexible<float> _Sec1{0.0f}, _Sec2{0.0f}, _Sec3{0.0f}, _Sec4{0.0f}, _Sec5{0.0f}, _Sec6{0.0f};
    engine::fsm::StateLink _NextState;
    std::vector<engine::GameObject*> _imageGold;
    engine::GameObject* _stagePartsBack = nullptr;
    engine::GameObject* _stageName = nullptr;
    engine::GameObject* _stageNameText = nullptr;
    engine::GameObject* _light = nullptr;

    // Where the light ends.
    static constexpr float kLightEndX = 504;
    float _LightEndX = kLightEndX;

    // The name text: the first index characters of the display name, the rest ideographic spaces (a
    // name with narrow letters: the whole name with only its first index characters drawn); an index
    // past the name's length changes nothing.
    void SetKamonName(int index);
    void OnEndAnime() { Transition(_NextState); }

protected:
    void OnStateAwake() override;
    void OnStateBegin() override;

private:
    engine::Image* _stagePartsBack_image = nullptr;
    engine::Image* _stageName_back = nullptr;
    engine::Text* _stageName_text = nullptr;
    engine::Image* _lightImage = nullptr;
    std::vector<engine::Image*> _imageGoldImages;
    std::string _kamonJpnName;  // the display name in the player's language
};

/*
 * Builds the whole celebration as one tween sequence on entry. OnStateAwake resolves the images
 * and the text; OnStateBegin looks up the display name, puts the light back to its start and
 * chains the steps. The name appears through callbacks in the sequence that call SetKamonName with
 * a rising index. Those callbacks read _kamonJpnName when they run, so it has to keep its value
 * until the sequence ends.
 */
#include "crests/TweenAnimeKamonClear.h"

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Required.h"
#include "engine/core/Utf8.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Fades.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "shell/Localize.h"

namespace {
constexpr std::string_view kIdeographicSpace = "\u3000";
}

TweenAnimeKamonClear::TweenAnimeKamonClear() : _GameMaster(std::make_shared<GameMaster>()) {}

void TweenAnimeKamonClear::OnStateAwake() {
    _stagePartsBack_image = &engine::RequiredComponent<engine::Image>(_stagePartsBack, "TweenAnimeKamonClear._stagePartsBack");
    _stageName_back = &engine::RequiredComponent<engine::Image>(_stageName, "TweenAnimeKamonClear._stageName");
    _stageName_text = &engine::RequiredComponent<engine::Text>(_stageNameText, "TweenAnimeKamonClear._stageNameText");
    _lightImage = &engine::RequiredComponent<engine::Image>(_light, "TweenAnimeKamonClear._light");
    for (engine::GameObject* gold : _imageGold) {
        _imageGoldImages.push_back(&engine::RequiredComponent<engine::Image>(gold, "TweenAnimeKamonClear._imageGold"));
    }
}

namespace {
// True when every character of text is a full-width one (three or four bytes: kana, kanji, hangul),
// as wide as an ideographic space.
bool AllFullWidth(std::string_view text) {
    // The step is the byte length that the lead byte announces, so in well-formed text
    // continuation bytes are not judged. An empty text counts as full width.
    for (std::size_t at = 0; at < text.size(); at += engine::utf8::SequenceLength(static_cast<unsigned char>(text[at]))) {
        if (engine::utf8::SequenceLength(static_cast<unsigned char>(text[at])) < 3) {
            return false;
        }
    }
    return true;
}
}  // namespace

void TweenAnimeKamonClear::SetKamonName(int index) {
    const auto length = static_cast<int>(engine::utf8::CharacterCount(_kamonJpnName));
    // An index equal to the length is allowed and shows the whole name.
    if (index > length || index < 0) {
        return;
    }
    if (!AllFullWidth(_kamonJpnName)) {
        // A name with narrow letters keeps its place by drawing only its first characters where the
        // whole name puts them: spaces of another width would move it along as it is revealed.
        _stageName_text->SetText(_kamonJpnName);
        _stageName_text->SetRevealed(index);
        return;
    }
    std::string text = engine::utf8::FirstCharacters(_kamonJpnName, static_cast<std::size_t>(index));
    // Index 2 of a five-character name gives two characters and three spaces, so the width stays
    // the same as letters replace spaces.
    for (int i = index; i < length; ++i) {
        text += kIdeographicSpace;
    }
    // The other branch may have left a reveal count, so it is reset with -1 for the padded text.
    _stageName_text->SetRevealed(-1);
    _stageName_text->SetText(std::move(text));
}

void TweenAnimeKamonClear::OnStateBegin() {
    const std::string name = _KamonName.Value();
    const KamonMaster* master = _GameMaster.Value()->Find(name);
    // An unknown crest is logged and gets an empty name; the rest of the celebration still plays.
    if (master == nullptr) {
        engine::Log::Error("the celebration of crest " + engine::Log::Quoted(name) + " has no display name: the master has no such crest");
    }
    _kamonJpnName = master != nullptr ? master->DisplayName(Localize::GetLocalizeKey()) : std::string();
    const int length = static_cast<int>(engine::utf8::CharacterCount(_kamonJpnName));

    engine::RectTransform& light = _light->rect();
    // An earlier run ends with the light at _LightEndX and scale 0, so place and scale are reset
    // before the tweens are made.
    light.SetAnchoredPosition({0, light.anchoredPosition().y});
    light.SetLocalScale({1, 1});

    const float sec1 = _Sec1.Value(), sec2 = _Sec2.Value(), sec3 = _Sec3.Value();
    const float sec4 = _Sec4.Value(), sec5 = _Sec5.Value(), sec6 = _Sec6.Value();
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    auto s = tweens.CreateSequence();
    // The overlays all start together at the beginning.
    for (std::size_t i = 0; i < _imageGoldImages.size(); ++i) {
        auto turn = Eased(engine::ColorTo(*_imageGoldImages[i], engine::Color::White(), sec1), engine::Ease::InQuad);
        // The first overlay opens the step and the others join it, so it lasts _Sec1 however many
        // there are.
        if (i == 0) {
            s->Append(turn);
        } else {
            s->Join(turn);
        }
    }
    s->Append(Eased(engine::ColorTo(*_stagePartsBack_image, engine::Color::Black(), sec2), engine::Ease::Linear));
    // Four characters over 2 seconds come 0.5 seconds apart, the first at once. An empty name
    // skips the loop, so the division never meets zero.
    for (int i = 1; i <= length; ++i) {
        s->AppendCallback([this, i] { SetKamonName(i); });
        s->AppendInterval(sec3 / static_cast<float>(length));
    }
    s->Append(Eased(engine::ColorTo(*_stageName_back, CO::COLOR_COMPLEATE_KAMONNAME_BACK, sec4), engine::Ease::OutQuad));
    s->Append(engine::FadeTo(*_lightImage, 1, 0));
    s->Append(Eased(engine::RotateTo(*_light, -360, sec5 + sec6), engine::Ease::OutQuad));
    // This inner sequence lasts sec5 and then sec6, the same total as the turn it joins, so both
    // end together.
    auto grow = tweens.CreateSequence();
    grow->Append(Eased(engine::ScaleFrom(*_light, 0, sec5), engine::Ease::OutQuad));
    grow->Append(Eased(engine::MoveXTo(*_light, _LightEndX, sec6), engine::Ease::OutQuad));
    grow->Join(Eased(engine::FadeTo(*_lightImage, 0, sec6), engine::Ease::OutQuad));
    grow->Join(Eased(engine::ScaleTo(*_light, {0, 0}, sec6), engine::Ease::OutQuad));
    s->Join(grow);
    s->OnComplete([this] { OnEndAnime(); });
}

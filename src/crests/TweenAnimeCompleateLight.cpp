/*
 * Resolves the light's image in OnStateAwake and plays one sequence on each entry, whose end leads
 * on to the next state.
 */
#include "crests/TweenAnimeCompleateLight.h"

#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Fades.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void TweenAnimeCompleateLight::OnStateAwake() {
    _lightImage = &engine::RequiredComponent<engine::Image>(_light, "TweenAnimeCompleateLight._light");
}

void TweenAnimeCompleateLight::OnStateBegin() {
    const float sec = _sec.Value();
    auto sequence = engine::Engine::Current().tweens().CreateSequence();
    // A fade of zero length makes the light opaque as the first step, undoing the fade-out of an
    // earlier run.
    sequence->Append(engine::FadeTo(*_lightImage, 1, 0));
    sequence->Append(Eased(engine::RotateTo(*_light, -60, sec), engine::Ease::OutQuad));
    sequence->Join(Eased(engine::FadeTo(*_lightImage, 0, sec), engine::Ease::OutQuad));
    sequence->OnComplete([this] { OnEndAnime(); });
}

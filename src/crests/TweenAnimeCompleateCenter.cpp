/*
 * Runs two tweens of equal length and curve side by side; only the size tween reports the end, so
 * the state leaves once.
 */
#include "crests/TweenAnimeCompleateCenter.h"

#include "engine/core/Required.h"
#include "engine/ui/UiTweens.h"

void TweenAnimeCompleateCenter::OnStateAwake() { engine::Required(_target, "TweenAnimeCompleateCenter._target"); }

void TweenAnimeCompleateCenter::OnStateBegin() {
    const float sec = _sec.Value();
    engine::SizeTo(*_target, {_Size, _Size}, sec)->SetEase(engine::Ease::OutCubic).OnComplete([this] { OnEndAnime(); });
    engine::MoveTo(*_target, _Position, sec)->SetEase(engine::Ease::OutCubic);
}

/*
 * Plays authored tweens under an id copied in OnStateAwake; when Play returns 0, the missing
 * animation is logged and the state stays.
 */
#include "crests/TweenAnime.h"

#include "engine/core/Log.h"
#include "engine/core/Required.h"
#include "engine/tween/AuthoredTweens.h"

void TweenAnime::OnStateAwake() {
    _tweenComponent = &engine::RequiredComponent<engine::AuthoredTweens>(_target, "TweenAnime._target");
    _id = _Id.Value();
}

void TweenAnime::OnStateBegin() {
    if (_tweenComponent->Play(_id) == 0) {
        engine::Log::Error("no animation \"" + _id + "\" is authored on \"" + _target->name() + "\"");
    }
}

/*
 * Both canvas groups are looked up in OnStateAwake, and each entry then starts new fades on them.
 */
#include "crests/TweenAlpha.h"

#include "engine/core/Required.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fades.h"

void TweenAlpha::OnStateAwake() {
    _targetCanvas = &engine::RequiredComponent<engine::CanvasGroup>(_Target.Value(), "TweenAlpha._Target");
    if (engine::GameObject* second = _Target2.Value()) {
        _targetCanvas2 = &engine::RequiredComponent<engine::CanvasGroup>(second, "TweenAlpha._Target2");
    }
}

void TweenAlpha::OnStateBegin() {
    const float end = _EndValue.Value();
    const float duration = _Duration.Value();
    // Only this fade carries the completion callback, so the state moves on once even when a
    // second group fades beside it.
    Eased(engine::FadeTo(*_targetCanvas, end, duration), _Ease)->OnComplete([this] { OnEndAnime(); });
    if (_Target2.Value() != nullptr && _targetCanvas2 != nullptr) {
        Eased(engine::FadeTo(*_targetCanvas2, end, duration), _Ease);
    }
}

/*
 * Shows a short message by animating a panel's height and opacity together. Awake finds the parts
 * and hides the panel; Toast sets the text, returns the panel to its start and queues the
 * movement.
 */
#include "frame/ToastController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Fades.h"
#include "engine/ui/Text.h"

void ToastController::Awake() {
    _ToastRect = &rect();
    _ToastGroup = &engine::RequiredComponent<engine::CanvasGroup>(&gameObject(), "ToastController's own object");
    _ToastText = &engine::RequiredComponent<engine::Text>(_ToastTextObject, "ToastController._ToastTextObject");
    _ToastGroup->SetAlpha(0);
    // The panel lets pointer input through to what lies behind it.
    _ToastGroup->SetBlocksRaycasts(false);
}

void ToastController::Toast(const std::string& str) {
    _ToastText->SetText(str);
    engine::Engine& engine = engine::Engine::Current();
    engine::RectTransform* panel = _ToastRect;
    auto moveTo = [&engine, panel, this](float y) {
        // Only y is animated; x is read afresh at each step and kept.
        auto tween = engine.tweens().To<float>(
            this, [panel] { return panel->anchoredPosition().y; },
            [panel](const float& v) { panel->SetAnchoredPosition({panel->anchoredPosition().x, v}); }, y, 1.0f);
        tween->SetEase(engine::Ease::OutQuad);
        return tween;
    };
    auto fade = [this](float alpha) {
        auto tween = engine::FadeTo(*_ToastGroup, alpha, 1.0f);
        tween->SetEase(engine::Ease::OutQuad);
        return tween;
    };
    // Each message starts from kStartY, because the previous one left the panel at kLeftY.
    panel->SetAnchoredPosition({panel->anchoredPosition().x, kStartY});
    auto sequence = engine.tweens().CreateSequence();
    // Join runs a move alongside the fade before it: 1 s in from -450 to -150, 2 s held, 1 s out
    // to 0, so 4 s.
    sequence->Append(fade(1)).Join(moveTo(kShownY)).AppendInterval(2.0f).Append(fade(0)).Join(moveTo(kLeftY));
}

/*
 * Plays a short text at a world position as one tween sequence. Awake has to run first, because it
 * finds the text component and records the full scale; AnimeChangePoint then picks sign, colour
 * and hold time and hands over to AnimeChangeString, which builds the sequence.
 */
#include "frame/ChangePointTextController.h"

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fades.h"
#include "engine/ui/Text.h"

void ChangePointTextController::Awake() {
    _ChangePointText = &engine::RequiredComponent<engine::Text>(&gameObject(), "ChangePointTextController's own object");
    _ChangePointRect = &rect();
    // Recorded once here, because during a pop the rect's own scale is not its full size.
    m_scale = rect().localScale();
    _ChangePointText->SetAlpha(0);
}

void ChangePointTextController::AnimeChangePoint(engine::Vec3 position, int changePoint) {
    // Zero counts as a gain and shows "+0"; a loss brings its own minus sign, so -5 shows "-5".
    if (changePoint >= 0) {
        AnimeChangeString(position, kPointUpHold, CO::COLOR_POINT_UP, "+" + std::to_string(changePoint));
    } else {
        AnimeChangeString(position, kPointDownHold, CO::COLOR_POINT_DOWN, std::to_string(changePoint));
    }
}

void ChangePointTextController::AnimeChangeString(engine::Vec3 position, float interval, engine::Color color,
                                                  const std::string& str) {
    engine::SetWorldPosition(gameObject(), position.xy());
    _ChangePointText->SetText(str);
    _ChangePointText->SetColor(color);
    engine::Engine& engine = engine::Engine::Current();
    engine::RectTransform* rectangle = _ChangePointRect;
    const engine::Vec2 full = m_scale;
    auto pop = engine.tweens().To<engine::Vec2>(
        this, [] { return engine::Vec2{0, 0}; }, [rectangle](const engine::Vec2& s) { rectangle->SetLocalScale(s); },
        full, 0.2f);
    pop->SetEase(engine::Ease::OutBack);
    auto fade = engine::FadeTo(*_ChangePointText, 0, 0.2f);
    fade->SetEase(engine::Ease::OutQuad);
    auto sequence = engine.tweens().CreateSequence();
    // The zero-length fade makes the text visible before the pop starts. A gain then takes 0.2 +
    // 1.5 + 0.2 = 1.9 s, a loss 0.9 s.
    sequence->Append(engine::FadeTo(*_ChangePointText, 1, 0)).Append(pop).AppendInterval(interval).Append(fade);
}

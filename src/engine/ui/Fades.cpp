/*
 * Builds alpha tweens from a getter and a setter that goes through SetAlpha. Both lambdas capture
 * the target by reference, so the target is also passed as the first argument, tying the tween to
 * its lifetime.
 */
#include "engine/ui/Fades.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

std::shared_ptr<Tween> FadeTo(Graphic& graphic, float alpha, float seconds) {
    return Engine::Current().tweens().To<float>(
        &graphic, [&graphic] { return graphic.color().a; }, [&graphic](const float& a) { graphic.SetAlpha(a); },
        alpha, seconds);
}

std::shared_ptr<Tween> FadeTo(CanvasGroup& group, float alpha, float seconds) {
    return Engine::Current().tweens().To<float>(
        &group, [&group] { return group.alpha(); }, [&group](const float& a) { group.SetAlpha(a); }, alpha, seconds);
}

}  // namespace engine

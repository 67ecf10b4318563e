/*
 * Turns changes of a rectangle or a colour into tweens run by the current engine's tween manager.
 * Most functions supply a getter, a setter and an end value. ScaleFrom builds its own tween,
 * because its end value is known only once it starts.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Adapts a getter and setter on a RectTransform to the tween manager. The callbacks hold a plain
// pointer to the rectangle, so the object is passed as the tween's owner: the tween has to stop
// when the object goes.
template <class T, class Get, class Set>
std::shared_ptr<Tween> RectTween(GameObject& object, Get get, Set set, T end, float seconds) {
    RectTransform* rect = &object.rect();
    return Engine::Current().tweens().To<T>(
        &object, [rect, get] { return get(*rect); }, [rect, set](const T& v) { set(*rect, v); }, end, seconds);
}

}  // namespace

std::shared_ptr<Tween> SizeTo(GameObject& object, Vec2 size, float seconds) {
    return RectTween<Vec2>(
        object, [](RectTransform& r) { return r.sizeDelta(); }, [](RectTransform& r, Vec2 v) { r.SetSizeDelta(v); },
        size, seconds);
}

std::shared_ptr<Tween> MoveTo(GameObject& object, Vec2 position, float seconds) {
    return RectTween<Vec2>(
        object, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); }, position, seconds);
}

std::shared_ptr<Tween> MoveXTo(GameObject& object, float x, float seconds) {
    // Reads y afresh at each step and writes it back, so y can be changed by other code while x is
    // moving.
    return RectTween<float>(
        object, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float v) { r.SetAnchoredPosition({v, r.anchoredPosition().y}); }, x, seconds);
}

std::shared_ptr<Tween> ScaleTo(GameObject& object, Vec2 scale, float seconds) {
    return RectTween<Vec2>(
        object, [](RectTransform& r) { return r.localScale(); }, [](RectTransform& r, Vec2 v) { r.SetLocalScale(v); },
        scale, seconds);
}

std::shared_ptr<Tween> ScaleFrom(GameObject& object, float from, float seconds) {
    // The end is the scale found when the tween starts; it then runs from the uniform value to it.
    RectTransform* rect = &object.rect();
    // Shared by both callbacks: the first fills it in at the start and the second reads it at each
    // step. A plain copy in each would leave the second with a value that was never set.
    auto end = std::make_shared<Vec2>();
    auto tween = std::make_shared<Tween>(
        &object, seconds,
        [rect, end, from] {
            *end = rect->localScale();
            // The object keeps its own scale until this runs, and that scale must be saved first
            // because this line overwrites it.
            rect->SetLocalScale({from, from});
        },
        [rect, end, from](float p) { rect->SetLocalScale(tween_detail::Mix(Vec2{from, from}, *end, p)); });
    Engine::Current().tweens().Play(tween);
    return tween;
}

std::shared_ptr<Tween> RotateTo(GameObject& object, float degrees, float seconds) {
    return RectTween<float>(
        object, [](RectTransform& r) { return r.rotationZ(); }, [](RectTransform& r, float v) { r.SetRotationZ(v); },
        degrees, seconds);
}

std::shared_ptr<Tween> ColorTo(Graphic& graphic, Color color, float seconds) {
    Graphic* g = &graphic;
    // The graphic itself is the owner here, not its object, as the callbacks point to the graphic.
    return Engine::Current().tweens().To<Color>(
        &graphic, [g] { return g->color(); }, [g](const Color& c) { g->SetColor(c); }, color, seconds);
}

}  // namespace engine

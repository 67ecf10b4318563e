#include "scenes/PointViews.h"

#include <string>

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"
#include "frame/ChangePointTextController.h"
#include "frame/NowPointTextController.h"
#include "frame/ToastController.h"
#include "shell/UiColors.h"
#include "shell/UiSprites.h"

namespace scenes {

using namespace engine;
namespace colors = ui_colors;

namespace {

// The points in the top right corner (from the corner), wherever a wider screen puts it.
constexpr Vec2 kPointsPosition{-240, -100};
constexpr Vec2 kPointsSize{300, 80};
constexpr Vec2 kToastSize{760, 96};
// The toast of a screen with points rises under them, clear of the title and of the map.
constexpr float kPointsToastX = 560;
constexpr float kToastY = ToastController::kStartY;
// Above the house advert's panel (300) and the notice band.
constexpr int kChangeSortingOrder = 320;

}  // namespace

GameObject& BuildToast(GameObject& canvas, float x) {
    // The toast rises into view from below the top edge and leaves through it.
    GameObject& toastHolder = ui::MakeObject(canvas, "ToastHolder", {x, 60}, {0, 0});
    toastHolder.rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    GameObject& toast = ui::MakeObject(toastHolder, "Toast", {0, kToastY}, kToastSize);
    toast.AddComponent<Image>().SetColor(colors::kIndigo);
    toast.AddComponent<CanvasGroup>();
    Text& toastText = ui::MakeText(toast, "Text", {0, 0}, kToastSize - Vec2{40, 20}, "", 44, colors::kPaper);
    toastText.SetShrinkToFit(true);  // "Saved image.png; the text is on the clipboard" is long in some languages
    {
        Engine::Build build;
        toast.AddComponent<ToastController>()._ToastTextObject = &toastText.gameObject();
    }
    return toast;
}

PointViews BuildPointViews(GameObject& canvas) {
    PointViews v{};
    Text& now = ui::MakeText(canvas, "NowPoint", kPointsPosition, kPointsSize, "", 52, colors::kInk, Text::Align::Left);
    now.gameObject().AddComponent<NowPointTextController>();
    Image& coin = ui::MakeImage(canvas, "PointIcon", kPointsPosition + Vec2{-kPointsSize.x / 2 - 40, 0}, {56, 56}, colors::kGold, UiSprite("point"));
    coin.SetRaycastTarget(false);
    v.now = &now.gameObject();
    // Gains float up from just below the points.
    v.touch = &ui::MakeObject(canvas, "PointTouch", kPointsPosition + Vec2{-20, -90}, {10, 10});
    for (GameObject* corner : {v.now, &coin.gameObject(), v.touch}) {
        corner->rect().SetAnchors({1, 1}, {1, 1});
    }
    v.toast = &BuildToast(canvas, kPointsToastX);
    // The floating change is drawn above everything, the house advert too: a reward is granted
    // while the advert still shows it was earned.
    GameObject& top = ui::MakeCanvas(*canvas.scene(), "ChangePointCanvas", kChangeSortingOrder);
    top.GetComponent<CanvasScaler>()->SetMode(canvas.GetComponent<CanvasScaler>()->mode());
    Text& change = ui::MakeText(top, "ChangePoint", {0, 0}, {300, 90}, "", 64, CO::COLOR_POINT_UP);
    change.SetRaycastTarget(false);
    // Light changes (the cyan gain, the white "!") read on the paper and on light pictures too.
    change.SetShadow(colors::kInk.WithAlpha(0.75f), {3, -3});
    change.gameObject().AddComponent<ChangePointTextController>();
    v.change = &change.gameObject();
    return v;
}


}  // namespace scenes

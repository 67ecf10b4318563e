#include "scenes/ScreenBackground.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "shell/UGUIBgFit.h"
#include "shell/UiSprites.h"

namespace scenes {

namespace {
// Below every other canvas of a screen.
constexpr int kBackgroundSortingOrder = -100;
// The picture's shape, that of the main canvas.
constexpr engine::Vec2 kPictureSize{1920, 1080};
}  // namespace

void BuildScreenBackground(engine::Scene& scene) {
    using namespace engine;
    GameObject& canvas = ui::MakeCanvas(scene, "BackgroundCanvas", kBackgroundSortingOrder);
    Image& waves = ui::MakeImage(canvas, "Waves", {0, 0}, kPictureSize, Color::White(), UiSprite("waves"));
    waves.SetRaycastTarget(false);
    UGUIBgFit& fit = waves.gameObject().AddComponent<UGUIBgFit>();
    fit._imgRatio = kPictureSize.x / kPictureSize.y;
    fit._scaler = canvas.GetComponent<CanvasScaler>();
    fit._rectTr = &waves.rect();
}

}  // namespace scenes

#include "scenes/PlainScreen.h"
#include "shell/FocusOutline.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "scenes/ScreenBackground.h"
#include "shell/UiColors.h"

namespace scenes {

namespace {
namespace colors = ui_colors;
// The layout, in units of the 1920x1080 canvas, from its centre.
constexpr engine::Vec2 kTitlePosition{0, 300};
constexpr engine::Vec2 kTitleSize{1600, 140};
constexpr engine::Vec2 kCaptionPosition{0, 100};
constexpr engine::Vec2 kCaptionSize{1600, 100};
// Buttons a finger hits: 132 units (7 mm on a phone) tall.
constexpr engine::Vec2 kFirstButtonPosition{0, -100};
constexpr engine::Vec2 kFirstButtonSize{480, 132};
constexpr engine::Vec2 kSecondButtonPosition{0, -258};
constexpr engine::Vec2 kSecondButtonSize{480, 132};
}  // namespace

PlainScreen MakePlainScreen(engine::Scene& scene, const std::string& title) {
    using namespace engine;
    GameObject& canvas = ui::MakeCanvas(scene, "MainCanvas");
    // A wider screen widens the canvas: what sits at an edge goes with it.
    canvas.GetComponent<CanvasScaler>()->SetMode(CanvasScaler::Mode::Expand);
    AddHoverOutline(canvas);
    BuildScreenBackground(scene);
    ui::MakeText(canvas, "Title", kTitlePosition, kTitleSize, title, 96, colors::kInk);
    Text& caption = ui::MakeText(canvas, "Caption", kCaptionPosition, kCaptionSize, "", 56, colors::kInk);
    Button& first = ui::MakeButton(canvas, "Start", kFirstButtonPosition, kFirstButtonSize, "", 48, colors::kVermilion,
                                   colors::kPaper);
    Button& second = ui::MakeButton(canvas, "Settings", kSecondButtonPosition, kSecondButtonSize, "", 44, colors::kIndigo,
                                    colors::kPaper);
    return {&caption, &first, &second};
}

}  // namespace scenes

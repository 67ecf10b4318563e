/*
 * Builds the gold frame that marks a control, as one parent object with four thin image children,
 * and hangs a second copy of it on a canvas for the mouse. The bars are anchored to the parent's
 * edges, so resizing the parent is enough to refit them.
 */
#include "shell/FocusOutline.h"

#include <string>

#include "engine/ui/HoverOutline.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "shell/UiColors.h"

engine::GameObject& MakeFocusOutline(engine::GameObject& parent) {
    using engine::Vec2;
    engine::GameObject& focus = engine::ui::MakeObject(parent, "Focus", {0, 0}, {0, 0});
    constexpr float kBar = 7;
    for (int side = 0; side < 4; ++side) {
        engine::GameObject& edge = focus.AddChild("Edge" + std::to_string(side));
        const bool across = side < 2;  // bottom and top; then left and right
        // Serves as both anchor and pivot, so each bar grows inwards from its edge: side 0 gives
        // {0.5, 0}, the bottom, and side 3 gives {1, 0.5}, the right.
        const Vec2 at{across ? 0.5f : static_cast<float>(side - 2), across ? static_cast<float>(side) : 0.5f};
        edge.rect().SetAnchors(across ? Vec2{0, at.y} : Vec2{at.x, 0}, across ? Vec2{1, at.y} : Vec2{at.x, 1});
        edge.rect().SetPivot(at);
        edge.rect().SetSizeDelta(across ? Vec2{0, kBar} : Vec2{kBar, 0});
        engine::Image& image = edge.AddComponent<engine::Image>();
        image.SetColor(ui_colors::kGold);
        // The bars lie over the control, so they must not catch the taps meant for it.
        image.SetRaycastTarget(false);
    }
    return focus;
}

void AddHoverOutline(engine::GameObject& canvas) {
    engine::GameObject& outline = MakeFocusOutline(canvas);
    outline.SetName("HoverOutline");
    outline.SetActive(false);
    canvas.AddComponent<engine::HoverOutline>().SetOutline(&outline);
}

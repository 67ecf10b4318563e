/*
 * Builds common UI objects from small steps that rest on one another, from a placed child object
 * up to a whole button, and returns what was made so the caller can adjust it further. MakeButton
 * also reads a least touch size shared by the whole program to decide whether a button needs a
 * larger unseen area. That size is read when the button is made, so set it first; later changes
 * leave existing buttons as they are.
 */
#include "engine/ui/UiBuilder.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine::ui {

GameObject& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& root = scene.CreateObject(name);
    root.AddComponent<CanvasScaler>();
    root.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    root.rect().SetSizeDelta({1920, 1080});
    return root;
}

GameObject& MakeObject(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& object = parent.AddChild(name);
    object.rect().SetAnchoredPosition(position);
    object.rect().SetSizeDelta(size);
    return object;
}

GameObject& MakeStretched(GameObject& parent, const std::string& name) {
    GameObject& object = parent.AddChild(name);
    object.rect().Stretch();
    return object;
}

Image& MakeImage(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, Color color,
                 std::shared_ptr<const Sprite> sprite) {
    Image& image = MakeObject(parent, name, position, size).AddComponent<Image>();
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    return image;
}

// Each axis is widened on its own: a 40 by 120 control with a least of 88 by 88 gets an area of 88
// by 120.
void AddTouchArea(GameObject& control, Vec2 least) {
    const Vec2 own = control.rect().sizeDelta();
    Image& area = MakeImage(control, "TouchArea", {0, 0}, {std::max(own.x, least.x), std::max(own.y, least.y)},
                            Color::White().WithAlpha(0));
    area.gameObject().SetAsFirstSibling();
}

Text& MakeText(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text,
               float fontSize, Color color, Text::Align align) {
    Text& label = MakeObject(parent, name, position, size).AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(align);
    // Labels take no touches, so a press on a button's caption is left to the image behind it.
    label.SetRaycastTarget(false);
    return label;
}

Button& MakeButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& label,
                   float fontSize, Color background, Color labelColor) {
    Image& image = MakeImage(parent, name, position, size, background);
    Button& button = image.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    Text& text = MakeText(image.gameObject(), "Label", {0, 0}, size, label, fontSize, labelColor);
    // Replaces the fixed size given above, so the label follows the button if it is resized later.
    text.rect().Stretch();
    // One short side is enough to add the area.
    if (const Vec2 least = LeastTouchSize(); least.x > size.x || least.y > size.y) {
        AddTouchArea(image.gameObject(), least);
    }
    return button;
}

namespace {
// A function-local static is set up on first use, so it is ready even for calls made during static
// initialisation.
Vec2& LeastTouch() {
    static Vec2 least{0, 0};
    return least;
}
}  // namespace

void SetLeastTouchSize(Vec2 least) { LeastTouch() = least; }
Vec2 LeastTouchSize() { return LeastTouch(); }

}  // namespace engine::ui

#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// Short ways to build common UI objects in code.

// A root canvas of the reference size with its scaler.
GameObject& MakeCanvas(Scene& scene, const std::string& name = "Canvas", int sortingOrder = 0);

// A child placed by its centre at position (from the parent's centre) with the given size.
GameObject& MakeObject(GameObject& parent, const std::string& name, Vec2 position, Vec2 size);
// A child that fills its parent.
GameObject& MakeStretched(GameObject& parent, const std::string& name);

Image& MakeImage(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, Color color,
                 std::shared_ptr<const Sprite> sprite = nullptr);
// The least each way, in canvas units, over which a button MakeButton makes takes touches (none
// until set): smaller buttons get a touch area (AddTouchArea).
void SetLeastTouchSize(Vec2 least);
Vec2 LeastTouchSize();
// Widens what takes a control's touches to at least `least` (canvas units) each way, centred on it,
// without changing how it looks: a clear child behind its own parts ("TouchArea").
void AddTouchArea(GameObject& control, Vec2 least);
Text& MakeText(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text,
               float fontSize, Color color = Color::Black(), Text::Align align = Text::Align::Center);
// A button with a background image and a centred label.
Button& MakeButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& label,
                   float fontSize, Color background = Color::White(), Color labelColor = Color::Black());

}  // namespace engine::ui

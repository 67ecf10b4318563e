/*
 * Recolours a button's images as its state changes. Awake collects the images into childImage, and
 * DoStateTransition paints those still alive.
 */
#include "shell/ChildColorChangeButton.h"

#include "const/CO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void ChildColorChangeButton::Awake() {
    std::vector<engine::Image*> images;
    gameObject().GetComponentsInChildren(images, true);
    for (engine::Image* image : images) {
        childImage.emplace_back(image);
    }
    // The list is filled first, so any transition during the base Awake already finds the images.
    engine::Button::Awake();
}

void ChildColorChangeButton::DoStateTransition(State state, bool instant) {
    engine::Button::DoStateTransition(state, instant);
    if (state == State::Selected) {
        return;
    }
    // States other than Disabled and Selected share the active colour.
    const engine::Color color =
        state == State::Disabled ? CO::COLOR_DISABLE_BACK_BUTTON_IMAGE : CO::COLOR_ACTIVE_BACK_BUTTON_IMAGE;
    for (const auto& image : childImage) {
        if (engine::Image* i = image.get()) {
            i->SetColor(color);
        }
    }
}

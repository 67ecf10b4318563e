/*
 * After each frame's updates, finds the hovered control and either fits the outline round it or
 * hides the outline.
 */
#include "engine/ui/HoverOutline.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusGroup.h"
#include "engine/ui/Selectable.h"

namespace engine {

void HoverOutline::LateUpdate() {
    GameObject* outline = m_outline.get();
    if (outline == nullptr) {
        return;
    }
    const Selectable* target = Selectable::Hovered();
    // Comparing canvases leaves controls of other canvases to their own component.
    const bool show = target != nullptr && target->IsInteractable() && target->gameObject().activeInHierarchy() &&
                      target->gameObject().GetComponentInParent<Canvas>() == gameObject().GetComponentInParent<Canvas>();
    if (show != outline->activeSelf()) {
        outline->SetActive(show);
    }
    if (show) {
        // Siblings draw in order, so being last puts the outline above them.
        outline->SetAsLastSibling();
        PlaceOutlineAround(*outline, *target, kMargin);
    }
}

}  // namespace engine

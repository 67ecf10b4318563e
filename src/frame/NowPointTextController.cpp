/*
 * Writes the points to a Text on its own object; Awake must have found that label before SetPoint
 * uses it.
 */
#include "frame/NowPointTextController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/ui/Text.h"

void NowPointTextController::Awake() {
    _NowPointText = &engine::RequiredComponent<engine::Text>(&gameObject(), "NowPointTextController's own object");
}

void NowPointTextController::SetPoint(int point) { _NowPointText->SetText(std::to_string(point)); }

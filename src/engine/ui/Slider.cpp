/*
 * Maps a pointer position to a value and the value to the anchors of the fill and handle. Presses
 * and drags go through SetFromScreen to SetValue, which limits and stores the value, calls Show
 * and then tells the listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    // Fits the old value into the new range without telling listeners: 5 in a range of 0 to 3
    // becomes 3.
    SetValue(m_value, true);
}

float Slider::normalizedValue() const { return m_max == m_min ? 0 : (m_value - m_min) / (m_max - m_min); }

void Slider::SetValue(float value, bool silently) {
    // The limits are sorted because std::clamp needs them in order and the range may run
    // backwards.
    value = std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    if (m_whole) {
        value = std::round(value);
    }
    const bool changed = value != m_value;
    m_value = value;
    // Comes before the listeners, so they find the value and the view already updated.
    Show();
    if (changed && !silently) {
        m_onValueChanged.Invoke(value);
    }
}

void Slider::Show() {
    const float t = normalizedValue();
    if (GameObject* fill = m_fill.get()) {
        fill->rect().SetAnchors({0, 0}, {t, 1});
    }
    if (GameObject* handle = m_handle.get()) {
        handle->rect().SetAnchors({t, 0}, {t, 1});
    }
}

void Slider::SetFromScreen(Vec2 screen) {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (canvas == nullptr) {
        return;
    }
    // The knob follows the finger: the value is read along the area the knob travels, when it has one.
    const GameObject* handle = m_handle.get();
    const RectTransform& area = handle != nullptr && handle->parent() != nullptr ? handle->parent()->rect() : rect();
    const Affine2 toCanvas = area.CanvasMatrix();
    const Vec2 local = toCanvas.Inverse().Apply(canvas->ScreenToCanvas(screen));
    const RectF r = area.rect();
    // With r.x -100, width 200 and local.x 50, t is 0.75, which in a range of 0 to 10 gives 7.5.
    const float t = r.width <= 0 ? 0 : std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    SetValue(m_min + t * (m_max - m_min));
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) {
        SetFromScreen(data.position);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) {
        SetFromScreen(data.position);
    }
}

}  // namespace engine

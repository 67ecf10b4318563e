#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RenderVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    if (!m_target) {
        m_target = gameObject().GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    m_pressed = false;
    m_hovered = false;
    if (Graphic* target = m_target.get()) {
        target->SetTint(Color::White());
    }
}

void Selectable::Update() {
    // A canvas group above may switch interaction off at any time.
    if (state() != m_shown) {
        ApplyState();
    }
}

void Selectable::SetInteractable(bool interactable) {
    if (m_interactable != interactable) {
        m_interactable = interactable;
        if (!interactable) {
            m_pressed = false;
        }
        ApplyState();
    }
}

bool Selectable::IsInteractable() const { return m_interactable && EventSystem::IsInteractable(gameObject()); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_target = graphic;
    ApplyState();
}

void Selectable::SetColors(const Colors& colors) {
    m_colors = colors;
    ApplyState();
}

Selectable::State Selectable::state() const {
    if (!IsInteractable()) {
        return State::Disabled;
    }
    if (m_pressed) {
        return State::Pressed;
    }
    return m_hovered ? State::Highlighted : State::Normal;
}

void Selectable::ApplyState() {
    m_shown = state();
    Graphic* target = m_target.get();
    if (target == nullptr) {
        return;
    }
    switch (m_shown) {
        case State::Normal: target->SetTint(m_colors.normal); break;
        case State::Highlighted: target->SetTint(m_colors.highlighted); break;
        case State::Pressed: target->SetTint(m_colors.pressed); break;
        case State::Selected: target->SetTint(m_colors.selected); break;
        case State::Disabled: target->SetTint(m_colors.disabled); break;
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) {
        m_pressed = true;
        ApplyState();
    }
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pressed = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_hovered = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_hovered = false;
    ApplyState();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (IsInteractable() && isActiveAndEnabled()) {
        m_onClick.Invoke();
    }
}

void Toggle::SetIsOn(bool on, bool silently) {
    if (on == m_isOn) {
        return;
    }
    m_isOn = on;
    Show();
    if (!silently) {
        m_onValueChanged.Invoke(on);
    }
}

void Toggle::SetGraphic(Component* checkmark) {
    m_graphic = checkmark;
    Show();
}

void Toggle::Show() {
    if (Component* graphic = m_graphic.get()) {
        graphic->gameObject().SetActive(m_isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!m_isOn);
    }
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    SetValue(m_value, true);
}

float Slider::normalizedValue() const { return m_max == m_min ? 0 : (m_value - m_min) / (m_max - m_min); }

void Slider::SetValue(float value, bool silently) {
    value = std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    if (m_whole) {
        value = std::round(value);
    }
    const bool changed = value != m_value;
    m_value = value;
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
    const Affine2 toCanvas = rect().CanvasMatrix();
    const Vec2 local = toCanvas.Inverse().Apply(canvas->ScreenToCanvas(screen));
    const RectF r = rect().rect();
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

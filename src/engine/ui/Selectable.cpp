/*
 * Turns pointer events and the interactable setting into a single visual state and shows it as a
 * tint. Handlers and setters change the flags or settings, then call ApplyState, which derives the
 * state afresh and remembers it in m_shown. Update compares against m_shown to catch changes from
 * outside. The hovered control is shared by all instances.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RenderVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

Ref<Selectable>& HoveredOne() {
    static Ref<Selectable> hovered;
    return hovered;
}

}  // namespace

void Selectable::Awake() {
    // Keeps a target that was set before Awake.
    if (!m_target) {
        m_target = gameObject().GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    // Forgets the pointer, so the control does not come back pressed or highlighted when enabled
    // again.
    m_pressed = false;
    m_hovered = false;
    if (HoveredOne().get() == this) {
        HoveredOne() = nullptr;
    }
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
            // A press does not survive being switched off, but the hover does: switched on again
            // under the pointer, the control shows Highlighted.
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

// The order is the priority: Disabled hides a press, and a press hides the hover.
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
    DoStateTransition(m_shown, false);
}

void Selectable::DoStateTransition(State state, bool) {
    Graphic* target = m_target.get();
    if (target == nullptr) {
        return;
    }
    switch (state) {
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
    // Done even when not interactable, so a control disabled by a group during a press does not
    // stay pressed.
    m_pressed = false;
    ApplyState();
}

Selectable* Selectable::Hovered() { return HoveredOne().get(); }

void Selectable::OnPointerEnter(PointerEventData&) {
    m_hovered = true;
    HoveredOne() = this;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_hovered = false;
    // Another control may already have taken the hover, and then its claim must stand.
    if (HoveredOne().get() == this) {
        HoveredOne() = nullptr;
    }
    ApplyState();
}

}  // namespace engine

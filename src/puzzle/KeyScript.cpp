/*
 * Keeps track of who holds an on-screen key and passes a finger's offset from the key's centre to
 * key_action. A finger and the keyboard exclude each other: whichever takes the key first keeps it
 * until reset.
 */
#include "puzzle/KeyScript.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/ui/Canvas.h"

void KeyScript::Awake() { _parameterContainer = gameObject().GetComponent<engine::fsm::ParameterContainer>(); }

void KeyScript::Evaluate(engine::Vec2 screen) {
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (canvas == nullptr) {
        return;
    }
    const engine::Vec2 offset = canvas->ScreenToWorld(screen) - engine::WorldPosition(*this);
    key_action(offset.x, offset.y);
}

void KeyScript::touch_began(engine::PointerEventData& data) {
    if (is_touch) {
        return;
    }
    is_touch = true;
    finger_id = data.pointerId;
    Evaluate(data.position);
}

void KeyScript::touch_move(engine::PointerEventData& data) {
    if (is_touch && !m_byKeys && data.pointerId == finger_id) {
        Evaluate(data.position);
    }
}

void KeyScript::touch_ended(engine::PointerEventData& data) {
    if (data.pointerId == finger_id && is_touch && !m_byKeys) {
        reset();
    }
}

void KeyScript::touch_canceled(engine::PointerEventData& data) { touch_ended(data); }

bool KeyScript::HoldByKeys() {
    // Calling this again during the keyboard's own hold succeeds, so a held key can change
    // direction without being let go.
    if (is_touch && !m_byKeys) {
        return false;
    }
    is_touch = true;
    m_byKeys = true;
    return true;
}

void KeyScript::LetKeys() {
    if (heldByKeys()) {
        reset();
    }
}

void KeyScript::reset() {
    // Without this return, Release would also run for a key that nobody holds, for instance on
    // enabling.
    if (!is_touch) {
        return;
    }
    finger_id = -1;
    is_touch = false;
    m_byKeys = false;
    // The hold is cleared first, so both overrides already see held() as false.
    Release();
    SetImageColor();
}

#include "puzzle/ClearPictureLook.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "shell/KeyRoles.h"

void ClearPictureLook::OnStateAwake() {
    engine::Required(_Share, "ClearPictureLook._Share");
    engine::Required(_Skip, "ClearPictureLook._Skip");
    engine::Required(_Focus, "ClearPictureLook._Focus");
}

void ClearPictureLook::OnStateBegin() {
    engine::Engine& engine = engine::Engine::Current();
    m_enteredFrame = engine.time().frameCount();
    m_enteredAt = engine.time().Now(engine::TimeKind::Scaled);
    _Skip->gameObject().SetActive(true);
    _Share->gameObject().SetActive(true);
    m_shareListener = _Share->onClick().AddListener([this] {
        m_shared = true;
        Transition(_ShareState);
    });
    m_skipListener = _Skip->onClick().AddListener([this] { Transition(_NextState); });
}

void ClearPictureLook::OnStateUpdate() {
    engine::Engine& engine = engine::Engine::Current();
    if (engine.time().frameCount() == m_enteredFrame) {
        return;
    }
    for (const engine::KeyEvent& key : engine.input().keyEvents()) {
        if (!key.down) {
            continue;
        }
        if (ArrowStepOf(key.key).any()) {
            m_focused = true;
        } else if (IsConfirmKey(key.key) && m_focused) {
            _Share->Press();
            return;
        } else {
            Transition(_NextState);
            return;
        }
    }
    if (!m_focused && !m_shared) {
        if (engine.time().Now(engine::TimeKind::Scaled) - m_enteredAt >= _Seconds) {
            Transition(_NextState);
        } else {
            engine.RequestFrame();  // the picture goes on by itself on time
        }
    }
}

void ClearPictureLook::OnStateLateUpdate() {
    _Focus->SetActive(m_focused);
    if (m_focused) {
        _Focus->rect().SetSizeDelta(_FocusSize);
        engine::SetWorldPosition(*_Focus, engine::WorldPosition(*_Share));
    }
}

void ClearPictureLook::OnStateEnd() {
    _Share->onClick().RemoveListener(m_shareListener);
    _Skip->onClick().RemoveListener(m_skipListener);
    // Neither is in the picture the share takes.
    _Share->gameObject().SetActive(false);
    _Skip->gameObject().SetActive(false);
    _Focus->SetActive(false);
}

#include "shell/MenuKeys.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include "shell/DialogHandler.h"
#include "shell/KeyRoles.h"

void MenuKeys::OnStateBegin() {
    engine::Required(_Start, "MenuKeys._Start");
    m_enteredFrame = engine::Engine::Current().time().frameCount();
    // Back from a dialog, the focus is where it was: on the item that opened it.
    m_focused = std::clamp(m_focused, 0, std::max(0, static_cast<int>(_Items.size()) - 1));
    m_shown = true;
}

engine::Button* MenuKeys::Focused() const {
    return _Items.empty() ? _Start : _Items[static_cast<std::size_t>(m_focused)];
}

void MenuKeys::OnStateUpdate() {
    engine::Engine& engine = engine::Engine::Current();
    if (engine.time().frameCount() == m_enteredFrame || DialogHandler::OpenCount() > 0) {
        return;
    }
    for (const engine::KeyEvent& key : engine.input().keyEvents()) {
        if (!key.down) {
            continue;
        }
        const std::string& k = key.key;
        if (const ArrowStep step = ArrowStepOf(k); step.any() && !_Items.empty()) {
            const bool wasShown = m_shown;
            m_shown = true;
            const int count = static_cast<int>(_Items.size());
            if (wasShown) {
                m_focused = std::clamp(m_focused + (step.x > 0 || step.y < 0 ? 1 : -1), 0, count - 1);
            }
            continue;
        }
        if (IsConfirmKey(k) || k == "Pad Start") {
            engine::Button* target = k == "Pad Start" ? _Start : Focused();
            if (target->gameObject().activeInHierarchy()) {
                target->Press();
            }
            return;
        }
        if (_Back != nullptr && IsBackKey(k)) {
            _Back->Press();
            return;
        }
    }
}

void MenuKeys::OnStateLateUpdate() {
    if (_Focus == nullptr) {
        return;
    }
    if (!engine::Engine::Current().input().pointersDown().empty()) {
        m_shown = false;
    }
    engine::Button* focused = Focused();
    _Focus->SetActive(m_shown && focused->gameObject().activeInHierarchy());
    engine::SetWorldPosition(*_Focus, engine::WorldPosition(*focused));
    _Focus->rect().SetSizeDelta(focused->rect().sizeDelta() + engine::Vec2{28, 28});
}

void MenuKeys::OnStateEnd() {
    if (_Focus != nullptr) {
        _Focus->SetActive(false);
    }
}

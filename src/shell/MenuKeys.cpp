#include "shell/MenuKeys.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "shell/DialogHandler.h"
#include "shell/KeyRoles.h"

void MenuKeys::OnStateBegin() {
    engine::Required(_Start, "MenuKeys._Start");
    m_enteredFrame = engine::Engine::Current().time().frameCount();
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
        if (IsConfirmKey(k) || k == "Pad Start") {
            if (_Start->gameObject().activeInHierarchy()) {
                _Start->Press();
            }
            return;
        }
        if (_Back != nullptr && IsBackKey(k)) {
            _Back->Press();
            return;
        }
    }
}

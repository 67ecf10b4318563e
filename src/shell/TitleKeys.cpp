/*
 * Presses the start button on the first matching key-down of a frame, as long as no dialog is
 * open.
 */
#include "shell/TitleKeys.h"

#include "engine/core/Engine.h"
#include "engine/core/Required.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "shell/DialogHandler.h"

void TitleKeys::OnStateBegin() {
    engine::Required(_Start, "TitleKeys._Start");
    m_enteredFrame = engine::Engine::Current().time().frameCount();
}

void TitleKeys::OnStateUpdate() {
    engine::Engine& engine = engine::Engine::Current();
    // The key that led into this state may still be among this frame's events, so the entry frame
    // is ignored.
    if (engine.time().frameCount() == m_enteredFrame || DialogHandler::OpenCount() > 0) {
        return;
    }
    for (const engine::KeyEvent& key : engine.input().keyEvents()) {
        if (key.down && (key.key == "Return" || key.key == "Z" || key.key == "Space" || key.key == "Pad A" ||
                         key.key == "Pad Start")) {
            _Start->Press();
            return;
        }
    }
}

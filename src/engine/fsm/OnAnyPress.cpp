/*
 * Remembers the frame of entry, then polls input on each update and follows _NextState at the
 * first later press that passes the arrow filter.
 */
#include "engine/fsm/OnAnyPress.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyRoles.h"

#include <algorithm>

namespace engine::fsm {

void OnAnyPress::OnStateBegin() { m_enteredFrame = Engine::Current().time().frameCount(); }

void OnAnyPress::OnStateUpdate() {
    Engine& engine = Engine::Current();
    // Entered in frame 7, a press in frame 7 is passed over; frame 8 is the first that counts.
    if (engine.time().frameCount() <= m_enteredFrame || !engine.input().AnyPressThisFrame()) {
        return;
    }
    if (_IgnoreArrows) {
        // Only a press of something else: a pointer, or a key that is not an arrow.
        const InputSystem& input = engine.input();
        // One qualifying key is enough, so an arrow pressed together with another key still
        // counts.
        const bool other = input.PointerPressThisFrame() ||
                           std::any_of(input.keyEvents().begin(), input.keyEvents().end(), [](const KeyEvent& key) {
                               return key.down && !ArrowStepOf(key.key).any();
                           });
        if (!other) {
            return;
        }
    }
    Transition(_NextState);
}

}  // namespace engine::fsm

#include "engine/fsm/OnAnyPress.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine::fsm {

void OnAnyPress::OnStateBegin() { m_enteredFrame = Engine::Current().time().frameCount(); }

void OnAnyPress::OnStateUpdate() {
    Engine& engine = Engine::Current();
    if (engine.time().frameCount() > m_enteredFrame && engine.input().AnyPressThisFrame()) {
        Transition(_NextState);
    }
}

}  // namespace engine::fsm

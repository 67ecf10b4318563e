/*
 * Most of these steps arm something on entering, such as a timer, a button listener or a
 * remembered frame, and follow _NextState when it fires. Leaving the state disarms the timer or
 * listener.
 */
#include "engine/fsm/GraphSteps.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"

namespace engine::fsm {

void Wait::OnStateBegin() {
    Engine& engine = Engine::Current();
    Time& time = engine.time();
    // Copied to a local so that the lambda holds the clock by value.
    const TimeKind clock = m_clock;
    m_timer = engine.timers().After(&stateMachine(), m_seconds, [&time, clock] { return time.Now(clock); },
                                    [this] { Transition(_NextState); });
}

void Wait::OnStateEnd() {
    // OnStateEnd can also run from the machine's OnDestroy, when the engine may already be gone.
    if (Engine::Exists()) {
        Engine::Current().timers().Cancel(m_timer);
    }
}

OnButtonClick::OnButtonClick(Button& button) : m_button(&button) {}

void OnButtonClick::OnStateBegin() {
    // Without a button the state is still entered, but this step will not leave it.
    if (Button* button = m_button.get()) {
        m_listener = button->onClick().AddListener([this] { Transition(_NextState); });
    }
}

void OnButtonClick::OnStateEnd() {
    if (Button* button = m_button.get()) {
        button->onClick().RemoveListener(m_listener);
    }
}

void OnAnyPress::OnStateBegin() { m_enteredFrame = Engine::Current().time().frameCount(); }

void OnAnyPress::OnStateUpdate() {
    Engine& engine = Engine::Current();
    if (engine.time().frameCount() > m_enteredFrame && engine.input().AnyPressThisFrame()) {
        Transition(_NextState);
    }
}

void LoadSceneStep::OnStateBegin() { Engine::Current().LoadScene(m_sceneName.Value()); }

}  // namespace engine::fsm

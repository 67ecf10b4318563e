/*
 * Runs a graph of states with at most one current, calling the hooks of its behaviours. Following
 * a link records a pending target; ApplyPending then leaves the old state and enters the new one
 * once m_depth shows that no hook is running. Begin enters the start state, and the update hooks
 * apply a pending move after each behaviour.
 */
#include "engine/fsm/StateMachine.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace engine::fsm {

namespace {
// A graph that moves on this many times without a frame in between is stuck in a loop.
constexpr int kMaxChain = 10000;
}  // namespace

GameObject& StateBehaviour::gameObject() const { return m_machine->gameObject(); }

void StateBehaviour::Transition(StateLink& link) {
    // Drops a late call, such as a callback that fires after its state was left.
    if (m_machine->m_current != m_state) {
        return;
    }
    m_machine->Follow(*m_state, link.target());
}

State& StateMachine::AddState(std::string name) {
    m_states.push_back(std::make_unique<State>(*this, std::move(name)));
    if (m_start == nullptr) {
        m_start = m_states.back().get();
    }
    return *m_states.back();
}

void StateMachine::Follow(State& from, State* target) {
    if (m_current != &from || m_hasPending) {
        return;  // the first link followed in a state wins
    }
    m_hasPending = true;
    m_pending = target;
    // Inside a hook the target waits for ApplyPending further up the stack; outside one, as from a
    // timer, the move happens at once.
    if (m_depth == 0) {
        ApplyPending();
    }
}

template <class Call>
void StateMachine::Run(StateBehaviour& behaviour, Call call) {
    ++m_depth;
    try {
        call(behaviour);
    } catch (...) {
        // Without this, a throwing hook would leave the depth above zero and later moves would
        // stay pending.
        --m_depth;
        throw;
    }
    --m_depth;
}

void StateMachine::ApplyPending() {
    while (m_hasPending && m_depth == 0) {
        State* target = m_pending;
        // Cleared before Enter, which may queue the next move; the loop then takes it without
        // recursion.
        m_hasPending = false;
        m_pending = nullptr;
        Leave();
        if (target != nullptr) {
            Enter(*target);
        }
    }
}

void StateMachine::Enter(State& state) {
    // Counts entries since the last Start or Update: 10000 pass, the next throws.
    if (++m_chain > kMaxChain) {
        throw std::logic_error("state machine on " + gameObject().name() + " moves on without end at state " +
                               state.name());
    }
    ++m_transitions;
    m_current = &state;
    for (const auto& behaviour : state.behaviours()) {
        // Once a behaviour has chosen a link, the ones after it are neither awoken nor begun.
        if (m_current != &state || m_hasPending) {
            break;
        }
        Run(*behaviour, [](StateBehaviour& b) {
            if (!b.m_awoken) {
                b.m_awoken = true;
                b.OnStateAwake();
            }
        });
        if (m_hasPending) {
            break;
        }
        Run(*behaviour, [](StateBehaviour& b) { b.OnStateBegin(); });
    }
    if (!m_hasPending && m_current == &state && state.then() != nullptr) {
        m_hasPending = true;
        m_pending = state.then();
    }
}

void StateMachine::Leave() {
    State* leaving = m_current;
    // Cleared before the OnStateEnd calls, so a Transition made from one of them is ignored.
    m_current = nullptr;
    if (leaving == nullptr) {
        return;
    }
    for (const auto& behaviour : leaving->behaviours()) {
        // A behaviour awoken on an earlier visit is ended even if this visit broke off before its
        // OnStateBegin.
        if (behaviour->m_awoken) {
            Run(*behaviour, [](StateBehaviour& b) { b.OnStateEnd(); });
        }
    }
}

void StateMachine::Begin() {
    // Whichever of Begin and Start comes first enters the start state; the other then changes no
    // state.
    if (m_begun) {
        return;
    }
    m_begun = true;
    if (m_start != nullptr) {
        Enter(*m_start);
        ApplyPending();
    }
}

void StateMachine::Start() {
    m_chain = 0;
    Begin();
}

template <class Call>
void StateMachine::RunActiveState(Call call) {
    State* state = m_current;
    if (state == nullptr) {
        return;
    }
    // A state left and entered again during the loop starts afresh next frame.
    const long entry = m_transitions;
    for (const auto& behaviour : state->behaviours()) {
        if (m_transitions != entry) {
            break;
        }
        Run(*behaviour, call);
        ApplyPending();
    }
}

void StateMachine::Update() {
    m_chain = 0;
    RunActiveState([](StateBehaviour& b) { b.OnStateUpdate(); });
}

void StateMachine::LateUpdate() {
    RunActiveState([](StateBehaviour& b) { b.OnStateLateUpdate(); });
}

// Gives the current state its OnStateEnd, where steps cancel timers and remove listeners.
void StateMachine::OnDestroy() { Leave(); }

}  // namespace engine::fsm

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/fsm/Slots.h"

namespace engine {
class GameObject;
}

namespace engine::fsm {

class State;
class StateMachine;

// A named outcome of a state behaviour; the graph connects it to the state it leads to.
class StateLink {
public:
    void Connect(State& target) { m_target = &target; }
    State* target() const { return m_target; }

private:
    State* m_target = nullptr;
};

// The work of a state: called when its state is entered, every frame while it is active, and when
// it is left. It moves the machine on by following one of its links.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    StateMachine& stateMachine() const { return *m_machine; }
    State& state() const { return *m_state; }
    // The object that carries the state machine.
    GameObject& gameObject() const;

    // Leaves this behaviour's state for the link's target. From inside one of the machine's calls it
    // takes effect when that call returns; from elsewhere (a button, a tween, a timer) at once. The
    // first link followed in a state wins; a link of a state that is no longer active does nothing.
    void Transition(StateLink& link);

protected:
    // The start call: once, the first time the state is entered, just before that enter call.
    virtual void OnStateAwake() {}
    // The enter call: each time the state is entered.
    virtual void OnStateBegin() {}
    // Every frame while the state is active, then the late call after tweens.
    virtual void OnStateUpdate() {}
    virtual void OnStateLateUpdate() {}
    // When the state is left.
    virtual void OnStateEnd() {}

private:
    friend class State;
    friend class StateMachine;
    StateMachine* m_machine = nullptr;
    State* m_state = nullptr;
    bool m_awoken = false;
};

// A state of a machine: its behaviours in order, and where the graph goes on when none of them
// follows a link.
class State {
public:
    State(StateMachine& machine, std::string name) : m_machine(machine), m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *behaviour;
        added.m_machine = &m_machine;
        added.m_state = this;
        m_behaviours.push_back(std::move(behaviour));
        return added;
    }
    // The graph's own step: once every behaviour has been entered without following a link, go on to next.
    State& Then(State& next) {
        m_then = &next;
        return next;
    }
    State* then() const { return m_then; }
    const std::vector<std::unique_ptr<StateBehaviour>>& behaviours() const { return m_behaviours; }

private:
    StateMachine& m_machine;
    std::string m_name;
    std::vector<std::unique_ptr<StateBehaviour>> m_behaviours;
    State* m_then = nullptr;
};

// A finite-state machine on a scene object. It enters its start state before its first frame and
// runs the per-frame calls of the active state's behaviours every frame. It owns its calculators.
class StateMachine : public Component {
public:
    State& AddState(std::string name);
    void SetStartState(State& state) { m_start = &state; }
    State* currentState() const { return m_current; }
    // Adds a calculator that lives as long as the machine.
    template <class T, class... Args>
    T& AddCalculator(Args&&... args) {
        auto calculator = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *calculator;
        m_calculators.push_back(std::move(calculator));
        return added;
    }
    // Enters the start state now (it happens by itself before the machine's first frame).
    void Begin();
    // Counts state entries, for tests and the loop guard.
    long transitions() const { return m_transitions; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class StateBehaviour;

    void Follow(State& from, State* target);
    // Runs one behaviour call, then any transition it asked for.
    template <class Call>
    void Run(StateBehaviour& behaviour, Call call);
    // Runs one call of every behaviour of the active state, taking each transition as it comes.
    template <class Call>
    void RunActiveState(Call call);
    void Enter(State& state);
    void Leave();
    void ApplyPending();

    std::vector<std::unique_ptr<State>> m_states;
    std::vector<std::unique_ptr<Calculator>> m_calculators;
    State* m_start = nullptr;
    State* m_current = nullptr;
    State* m_pending = nullptr;
    bool m_hasPending = false;
    int m_depth = 0;  // inside one of the machine's own calls
    bool m_begun = false;
    long m_transitions = 0;
    int m_chain = 0;  // transitions taken without a frame between them
};

}  // namespace engine::fsm

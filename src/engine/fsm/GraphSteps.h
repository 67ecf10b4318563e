#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/fsm/StateMachine.h"
#include "engine/rx/Watchers.h"

namespace engine {
class Button;
}

namespace engine::fsm {

// The steps a graph takes on its own, as behaviours that scenes place in states.

// Waits a number of seconds on a clock, then follows _NextState.
class Wait : public StateBehaviour {
public:
    Wait(float seconds, TimeKind clock = TimeKind::Scaled) : m_seconds(seconds), m_clock(clock) {}
    StateLink _NextState;

protected:
    void OnStateBegin() override;
    void OnStateEnd() override;

private:
    float m_seconds;
    TimeKind m_clock;
    WatchHandle m_timer;
};

// Follows _NextState when a button is clicked while the state is active.
class OnButtonClick : public StateBehaviour {
public:
    explicit OnButtonClick(Button& button);
    StateLink _NextState;

protected:
    void OnStateBegin() override;
    void OnStateEnd() override;

private:
    Ref<Button> m_button;
    std::uint64_t m_listener = 0;
};

// Follows _NextState in the first frame in which a condition holds (tested on entry too).
class When : public StateBehaviour {
public:
    explicit When(std::function<bool()> condition) : m_condition(std::move(condition)) {}
    StateLink _NextState;

protected:
    void OnStateBegin() override { Check(); }
    void OnStateUpdate() override { Check(); }

private:
    void Check() {
        if (m_condition()) {
            Transition(_NextState);
        }
    }
    std::function<bool()> m_condition;
};

// Follows _NextState in the first frame in which a typed input has a given value (tested on entry too).
template <class T>
class WhenValue : public When {
public:
    WhenValue(Flexible<T> input, T value)
        : When([input = std::move(input), value = std::move(value)] { return input.Value() == value; }) {}
};

// Follows _NextState when a key, button or pointer goes down in a frame after the one the state
// was entered in (so the press that led into the state does not also lead out of it).
class OnAnyPress : public StateBehaviour {
public:
    StateLink _NextState;

protected:
    void OnStateBegin() override;
    void OnStateUpdate() override;

private:
    long m_enteredFrame = 0;
};

// Sets a parameter to a value on entering.
template <class T>
class SetParameter : public StateBehaviour {
public:
    SetParameter(ParameterContainer& container, std::string name, Flexible<T> value)
        : m_container(&container), m_name(std::move(name)), m_value(std::move(value)) {}
    SetParameter(ParameterContainer& container, const Key<T>& key, Flexible<T> value)
        : SetParameter(container, std::string(key.name()), std::move(value)) {}

protected:
    void OnStateBegin() override { m_container->Set<T>(m_name, m_value.Value()); }

private:
    Ref<ParameterContainer> m_container;
    std::string m_name;
    Flexible<T> m_value;
};

// Runs a function on entering: scene wiring that needs no handler of its own.
class Invoke : public StateBehaviour {
public:
    explicit Invoke(std::function<void()> fn) : m_fn(std::move(fn)) {}

protected:
    void OnStateBegin() override { m_fn(); }

private:
    std::function<void()> m_fn;
};

// Loads the scene a typed input names, on entering.
class LoadSceneStep : public StateBehaviour {
public:
    explicit LoadSceneStep(Flexible<std::string> sceneName) : m_sceneName(std::move(sceneName)) {}

protected:
    void OnStateBegin() override;

private:
    Flexible<std::string> m_sceneName;
};

}  // namespace engine::fsm

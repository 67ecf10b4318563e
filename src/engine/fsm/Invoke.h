#pragma once

#include <functional>

#include "engine/fsm/StateMachine.h"

namespace engine::fsm {

// Runs a function on entering: scene wiring that needs no handler of its own.
class Invoke : public StateBehaviour {
public:
    explicit Invoke(std::function<void()> fn) : m_fn(std::move(fn)) {}

protected:
    void OnStateBegin() override { m_fn(); }

private:
    std::function<void()> m_fn;
};

}  // namespace engine::fsm

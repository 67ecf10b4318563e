#pragma once

#include <functional>

#include "engine/fsm/StateMachine.h"

namespace engine::fsm {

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

}  // namespace engine::fsm

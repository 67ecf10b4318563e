/*
 * Decides when a calculator must run again by comparing each input's version with the one recorded
 * after its last calculation.
 */
#include "engine/fsm/Slots.h"

#include "engine/core/FlagScope.h"

namespace engine::fsm {

bool Calculator::IsOutOfDate() const {
    if (m_calculating) {
        return false;  // an output read while computing gives what it holds
    }
    if (!m_calculated || AlwaysOutOfDate()) {
        return true;
    }
    for (const Input& input : m_inputs) {
        // For a connected slot, Version first computes the calculator behind it, so a change
        // further upstream shows here too.
        if (input.input->Version() != input.seen) {
            return true;
        }
    }
    return false;
}

void Calculator::Calculate() {
    const FlagScope calculating(m_calculating);
    OnCalculate();
    for (Input& input : m_inputs) {
        input.seen = input.input->Version();
    }
    m_calculated = true;
    ++m_calculations;
}

}  // namespace engine::fsm

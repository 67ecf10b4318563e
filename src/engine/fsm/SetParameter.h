/*
 * Writes one parameter on entering a state, taking the value from a constant, another parameter or
 * an output slot as it stands at that moment.
 */
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/fsm/ParameterKey.h"
#include "engine/fsm/Slots.h"
#include "engine/fsm/StateMachine.h"

namespace engine::fsm {

// Sets a parameter to a value on entering.
template <class T>
class SetParameter : public StateBehaviour {
public:
    SetParameter(ParameterContainer& container, std::string name, Flexible<T> value)
        : m_container(&container), m_name(std::move(name)), m_value(std::move(value)) {}
    SetParameter(ParameterContainer& container, const Key<T>& key, Flexible<T> value)
        : SetParameter(container, std::string(key.name()), std::move(value)) {}

protected:
    // The parameter must be defined with exactly type T by now, or Set throws. Its version grows
    // even when the value is unchanged.
    void OnStateBegin() override { m_container->Set<T>(m_name, m_value.Value()); }

private:
    Ref<ParameterContainer> m_container;
    std::string m_name;
    Flexible<T> m_value;
};

}  // namespace engine::fsm

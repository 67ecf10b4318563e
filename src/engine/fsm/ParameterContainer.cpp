/*
 * Looks up typed parameters by name and finds the scene's shared container. Get and Set both go
 * through Find, which checks that the name exists and the type matches before the value is
 * touched.
 */
#include "engine/fsm/ParameterContainer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::fsm {

const ParameterContainer::Parameter& ParameterContainer::Find(std::string_view name, std::type_index type) const {
    const auto found = m_parameters.find(name);
    if (found == m_parameters.end()) {
        throw std::logic_error("parameter \"" + std::string(name) + "\" is not defined in " + gameObject().name());
    }
    // The match is exact, with no conversion: an int parameter read as float throws.
    if (found->second.type != type) {
        throw std::logic_error("parameter \"" + std::string(name) + "\" of " + gameObject().name() +
                               " holds another type");
    }
    return found->second;
}

ParameterContainer::Parameter& ParameterContainer::Find(std::string_view name, std::type_index type) {
    // Shares the checks of the const overload; the cast only removes the const added here.
    return const_cast<Parameter&>(static_cast<const ParameterContainer*>(this)->Find(name, type));
}

std::uint64_t ParameterContainer::Version(std::string_view name) const {
    const auto found = m_parameters.find(name);
    // Zero means undefined. Define starts at 1, so a parameter that appears later counts as
    // changed.
    return found == m_parameters.end() ? 0 : found->second.version;
}

ParameterContainer& ParameterContainer::Scene() {
    // Searched anew on each call, so no pointer is kept across scenes.
    GameObject* object = Engine::Current().Find("ParameterContainer");
    if (object == nullptr) {
        throw std::logic_error("the scene has no object named ParameterContainer");
    }
    auto* container = object->GetComponent<ParameterContainer>();
    if (container == nullptr) {
        throw std::logic_error("the object ParameterContainer has no parameter container");
    }
    return *container;
}

}  // namespace engine::fsm

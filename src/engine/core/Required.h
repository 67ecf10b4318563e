#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {

// What a scene set in a component's field, checked once when the component is created: a field
// left unset fails there, with a message naming the field, instead of as a null dereference later.
template <class T>
T& Required(T* reference, std::string_view field) {
    if (reference == nullptr) {
        throw std::logic_error(std::string(field) + " is not set in the scene");
    }
    return *reference;
}

// The component C of the object a scene set in a field; fails like Required when the field is unset
// or the object lacks the component.
template <class C>
C& RequiredComponent(GameObject* object, std::string_view field) {
    C* component = Required(object, field).template GetComponent<C>();
    if (component == nullptr) {
        throw std::logic_error(std::string(field) + ": the object \"" + object->name() +
                               "\" lacks the component it must carry");
    }
    return *component;
}

}  // namespace engine

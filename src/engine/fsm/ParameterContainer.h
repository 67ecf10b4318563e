#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/fsm/ParameterKey.h"

namespace engine::fsm {

// Named values shared by the state machines of a scene (the scene's container, on the object named
// "ParameterContainer") or of one interactive object. A parameter holds one type for its whole life:
// an int, float, bool, text, 3-vector, an enumeration, or an object of an app type held by shared
// reference, so that every reader sees changes made in place.
class ParameterContainer : public Component {
public:
    // Defines a parameter with its first value; defining it again replaces it.
    template <class T>
    void Define(std::string name, T initial) {
        m_parameters.insert_or_assign(std::move(name), Parameter{std::any(std::move(initial)), typeid(T), 1});
    }
    bool Has(std::string_view name) const { return m_parameters.find(name) != m_parameters.end(); }

    // Sets a defined parameter; throws std::logic_error when it is not defined or holds another type.
    template <class T>
    void Set(std::string_view name, T value) {
        Parameter& p = Find(name, typeid(T));
        p.value = std::move(value);
        ++p.version;
    }
    // The value of a defined parameter; throws std::logic_error like Set.
    template <class T>
    T Get(std::string_view name) const {
        return std::any_cast<T>(Find(name, typeid(T)).value);
    }
    // Grows each time the parameter is set; lets calculators see that an input changed.
    std::uint64_t Version(std::string_view name) const;

    // The same through a parameter's key, which fixes its name and type.
    template <class T>
    void Define(const Key<T>& key, std::type_identity_t<T> initial) {
        Define<T>(std::string(key.name()), std::move(initial));
    }
    template <class T>
    bool Has(const Key<T>& key) const {
        return Has(key.name());
    }
    template <class T>
    void Set(const Key<T>& key, std::type_identity_t<T> value) {
        Set<T>(key.name(), std::move(value));
    }
    template <class T>
    T Get(const Key<T>& key) const {
        return Get<T>(key.name());
    }

    // The typed operations the handlers use.
    void SetInt(std::string_view name, int value) { Set<int>(name, value); }
    void SetFloat(std::string_view name, float value) { Set<float>(name, value); }
    void SetBool(std::string_view name, bool value) { Set<bool>(name, value); }
    void SetString(std::string_view name, std::string value) { Set<std::string>(name, std::move(value)); }
    void SetVector3(std::string_view name, Vec3 value) { Set<Vec3>(name, value); }
    template <class E>
    void SetEnum(std::string_view name, E value) {
        static_assert(std::is_enum_v<E>);
        Set<E>(name, value);
    }
    template <class T>
    void SetObject(std::string_view name, std::shared_ptr<T> object) {
        Set<std::shared_ptr<T>>(name, std::move(object));
    }
    template <class T>
    std::shared_ptr<T> GetObject(std::string_view name) const {
        return Get<std::shared_ptr<T>>(name);
    }

    // The scene's container: the one on the object named "ParameterContainer"; throws
    // std::logic_error naming what is missing.
    static ParameterContainer& Scene();

private:
    struct Parameter {
        std::any value;
        std::type_index type;
        std::uint64_t version;
    };
    Parameter& Find(std::string_view name, std::type_index type);
    const Parameter& Find(std::string_view name, std::type_index type) const;

    std::map<std::string, Parameter, std::less<>> m_parameters;
};

}  // namespace engine::fsm

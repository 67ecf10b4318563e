#pragma once

#include <string_view>

namespace engine::fsm {

// The name of a parameter together with the type it holds. Declared once per parameter and used for
// every definition, read, write and binding, so a misspelt name or a value of the wrong type is a
// compile error rather than a failure at run time.
template <class T>
class Key {
public:
    using Type = T;
    constexpr explicit Key(std::string_view name) : m_name(name) {}
    constexpr std::string_view name() const { return m_name; }

private:
    std::string_view m_name;
};

}  // namespace engine::fsm

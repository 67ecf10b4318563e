#pragma once

#include <cstdint>
#include <utility>

namespace engine {

// Counts changes to anything that is drawn, so that an unchanged screen is not drawn again.
class RenderVersion {
public:
    static void Touch() { ++s_version; }
    // Stores value in field; counts a change only when it differs from what the field held.
    template <class T, class U>
    static void Set(T& field, U&& value) {
        if (field != value) {
            field = std::forward<U>(value);
            Touch();
        }
    }
    static std::uint64_t Current() { return s_version; }

private:
    static inline std::uint64_t s_version = 1;
};

}  // namespace engine

#pragma once

#include <cstdint>

namespace engine {

// Counts changes to anything that is drawn, so that an unchanged screen is not drawn again.
class RenderVersion {
public:
    static void Touch() { ++s_version; }
    static std::uint64_t Current() { return s_version; }

private:
    static inline std::uint64_t s_version = 1;
};

}  // namespace engine

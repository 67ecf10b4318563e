#pragma once

#include <cstdint>
#include <utility>

namespace engine {

class GameObject;

// Counts changes to anything that is drawn, so that an unchanged screen is not drawn again, and
// notes which object each change was to, so that a frame walks only the objects under a change.
class RenderVersion {
public:
    // A change that may show anywhere (a font, a scene): the next frame walks every object.
    static void Touch() {
        ++s_version;
        s_everywhere = s_version;
    }
    // A change to what one object draws, or to where its children lie: the next frame walks that
    // object and everything under it afresh; null is a change anywhere.
    static void Touch(GameObject* object);
    // Stores value in field; counts a change only when it differs from what the field held.
    template <class T, class U>
    static void Set(T& field, U&& value) {
        if (field != value) {
            field = std::forward<U>(value);
            Touch();
        }
    }
    // The same, as a change to object (null: anywhere).
    template <class T, class U>
    static void Set(T& field, U&& value, GameObject* object) {
        if (field != value) {
            field = std::forward<U>(value);
            Touch(object);
        }
    }
    static std::uint64_t Current() { return s_version; }
    // The last change that may show anywhere.
    static std::uint64_t Everywhere() { return s_everywhere; }

private:
    static inline std::uint64_t s_version = 1;
    static inline std::uint64_t s_everywhere = 1;
};

}  // namespace engine

#pragma once

#include <functional>

namespace engine {

// Where files live in storage that keeps them only when told to (a browser page's), the front end
// sets how they are kept; a store asks for it after every write it commits. Elsewhere nothing is
// set and asking does nothing.
class StorageSync {
public:
    static void SetPersist(std::function<void()> persist);
    static void Persist();
    // The front end tells when keeping the files failed (once until it works again); the game
    // listens to say so to the player.
    static void SetFailureListener(std::function<void()> listener);
    static void Failed();
};

}  // namespace engine

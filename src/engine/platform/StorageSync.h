#pragma once

#include <functional>
#include <vector>

#include "engine/platform/PreferencesStore.h"

namespace engine {

// Where files live in storage that keeps them only when told to (a browser page's), the front end
// sets how they are kept; a store asks for it after every write it commits. Elsewhere nothing is
// set and asking does nothing.
//
// Writing the files back takes a while there, and a page can go meanwhile: the front end then also
// keeps a journal it writes at once (a page's local storage). A store hands it every change it
// commits; the changes of a run that ended before its files were written back are applied again
// when the next run opens the store (Pending), in the order they were made.
class StorageSync {
public:
    using Journal = std::function<void(const std::vector<PreferencesChange>&)>;
    using PendingChanges = std::function<std::vector<PreferencesChange>()>;

    static void SetPersist(std::function<void()> persist);
    static void Persist();
    static void SetJournal(Journal journal, PendingChanges pending);
    // A store's committed changes: journalled, then the files are asked to be kept.
    static void Committed(const std::vector<PreferencesChange>& changes);
    // What the journal holds that the files may lack; nothing where there is no journal.
    static std::vector<PreferencesChange> Pending();
    // The front end tells when keeping the files failed (once until it works again); the game
    // listens to say so to the player.
    static void SetFailureListener(std::function<void()> listener);
    static void Failed();
};

}  // namespace engine

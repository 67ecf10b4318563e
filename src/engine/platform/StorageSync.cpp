/*
 * Keeps one process-wide slot for each callback the front end installs, and lets stores call them
 * without knowing whether any is set. A commit passes through Committed to the journal and then to
 * Persist.
 */
#include "engine/platform/StorageSync.h"

#include <utility>

namespace engine {

namespace {
// A static local is built on first use, so installing a callback does not depend on the
// initialization order of globals.
std::function<void()>& Installed() {
    static std::function<void()> persist;
    return persist;
}
StorageSync::Journal& InstalledJournal() {
    static StorageSync::Journal journal;
    return journal;
}
StorageSync::PendingChanges& InstalledPending() {
    static StorageSync::PendingChanges pending;
    return pending;
}
std::function<void()>& FailureListener() {
    static std::function<void()> listener;
    return listener;
}
}  // namespace

void StorageSync::SetPersist(std::function<void()> persist) { Installed() = std::move(persist); }

void StorageSync::Persist() {
    if (Installed()) {
        Installed()();
    }
}

void StorageSync::SetJournal(Journal journal, PendingChanges pending) {
    InstalledJournal() = std::move(journal);
    InstalledPending() = std::move(pending);
}

void StorageSync::Committed(const std::vector<PreferencesChange>& changes) {
    // The journal runs first, so the changes are already handed over when Persist starts.
    if (InstalledJournal()) {
        InstalledJournal()(changes);
    }
    Persist();
}

std::vector<PreferencesChange> StorageSync::Pending() {
    // An unset callback gives an empty list.
    return InstalledPending() ? InstalledPending()() : std::vector<PreferencesChange>{};
}

void StorageSync::SetFailureListener(std::function<void()> listener) { FailureListener() = std::move(listener); }

void StorageSync::Failed() {
    if (FailureListener()) {
        FailureListener()();
    }
}

}  // namespace engine

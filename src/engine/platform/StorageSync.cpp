/*
 * Holds two replaceable callbacks for the whole process and calls them on request; while one is
 * unset or empty, its request does nothing.
 */
#include "engine/platform/StorageSync.h"

#include <utility>

namespace engine {

namespace {
// Built on the first call, so it is usable even during another file's static initialisation.
std::function<void()>& Installed() {
    static std::function<void()> persist;
    return persist;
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

void StorageSync::SetFailureListener(std::function<void()> listener) { FailureListener() = std::move(listener); }

void StorageSync::Failed() {
    if (FailureListener()) {
        FailureListener()();
    }
}

}  // namespace engine

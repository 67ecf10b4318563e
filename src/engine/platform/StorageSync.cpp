#include "engine/platform/StorageSync.h"

#include <utility>

namespace engine {

namespace {
std::function<void()>& Installed() {
    static std::function<void()> persist;
    return persist;
}
}  // namespace

void StorageSync::SetPersist(std::function<void()> persist) { Installed() = std::move(persist); }

void StorageSync::Persist() {
    if (Installed()) {
        Installed()();
    }
}

}  // namespace engine

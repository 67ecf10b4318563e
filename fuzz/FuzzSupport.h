#pragma once

// What every fuzz target shares: a quiet log and an in-memory store, set up once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferencesStore.h"
#include "engine/platform/Preferences.h"

namespace fuzzing {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Installs a fresh in-memory store for one run and silences the log (a damaged text is reported in
// a line, which is expected here).
inline engine::MemoryPreferencesStore& FreshStore() {
    static const bool quiet = [] {
        engine::Log::SetSink([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    auto store = std::make_shared<engine::MemoryPreferencesStore>();
    engine::Preferences::Install(store);
    return *store;
}

}  // namespace fuzzing

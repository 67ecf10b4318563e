/*
 * Puts record texts into the installed preferences store and takes them out, holding saves back
 * while a batch is open. A load looks through the waiting changes before the store, so it sees
 * what was just saved. Damaged texts are copied to a side key straight in the store, even during a
 * batch, then logged and passed to one listener. The batch and the listener are shared by the
 * whole process without a lock, so calls must not overlap between threads.
 */
#include "engine/platform/StoredRecords.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {

// The changes of the open Together, in order; nothing while none is open.
struct OpenBatch {
    // Counts nested Togethers; only the close that brings it to 0 writes.
    int depth = 0;
    std::vector<PreferencesChange> changes;
};

OpenBatch& Batch() {
    static OpenBatch batch;
    return batch;
}

StoredRecords::DamageListener& Listener() {
    static StoredRecords::DamageListener listener;
    return listener;
}

}  // namespace

StoredRecords::Together::Together() { ++Batch().depth; }

StoredRecords::Together::~Together() {
    OpenBatch& batch = Batch();
    if (--batch.depth > 0) {
        return;
    }
    // The batch is emptied before the store is called, so later calls cannot find or apply these
    // changes again.
    std::vector<PreferencesChange> changes = std::move(batch.changes);
    batch.changes.clear();
    if (!changes.empty() && Preferences::IsInstalled()) {
        Preferences::Store().Apply(changes);
    }
}

void StoredRecords::Write(std::string_view key, const std::string& text) {
    OpenBatch& batch = Batch();
    if (batch.depth == 0) {
        Preferences::Store().SetString(key, text);
        return;
    }
    // A key waits at most once, with its newest text: saving A, B, then A again leaves two
    // changes, A still first but with its second text.
    for (PreferencesChange& change : batch.changes) {
        if (change.key == key) {
            change.value = text;
            return;
        }
    }
    batch.changes.push_back({std::string(key), text});
}

std::optional<std::string> StoredRecords::Text(std::string_view key) {
    for (const PreferencesChange& change : Batch().changes) {
        if (change.key == key) {
            return change.value;
        }
    }
    auto& store = Preferences::Store();
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    return store.GetString(key);
}

void StoredRecords::Repaired(std::string_view key, const std::string& what) {
    const std::optional<std::string> text = Text(key);
    std::string keptAs;
    if (text) {
        bool kept = false;
        keptAs = ", the text is kept as " + KeepBadCopy(key, *text, &kept);
        if (!kept) {
            return;  // this very text was kept and reported when it was first mended
        }
    }
    Log::Error("preferences: " + std::string(key) + " was mended: " + what + keptAs);
    Damaged(key);
}

void StoredRecords::SetDamageListener(DamageListener listener) { Listener() = std::move(listener); }

void StoredRecords::Damaged(std::string_view key) {
    if (Listener()) {
        Listener()(key);
    }
}

void StoredRecords::SetAside(std::string_view key, std::string_view reason) {
    auto& store = Preferences::Store();
    // Copied before the delete, so a stop between the two leaves the text under both keys rather
    // than neither.
    const std::string badKey = KeepBadCopy(key, store.GetString(key));
    store.DeleteKey(key);
    Log::Error("preferences: " + std::string(key) + " could not be read (" + std::string(reason) + "); kept as " +
               badKey);
    Damaged(key);
}

std::string StoredRecords::KeepBadCopy(std::string_view key, const std::string& text, bool* kept) {
    auto& store = Preferences::Store();
    const std::string badKey = std::string(key) + std::string(kBadSuffix);
    if (kept != nullptr) {
        *kept = false;
    }
    if (store.HasKey(badKey) && store.GetString(badKey) == text) {
        return badKey;
    }
    if (kept != nullptr) {
        *kept = true;
    }
    auto copy = [&](int i) { return i == 0 ? badKey : badKey + "." + std::to_string(i); };
    // Runs from the oldest down so that no copy is overwritten before it has moved: with 5 kept,
    // ".bad.3" goes to ".bad.4" first and ".bad" to ".bad.1" last.
    for (int i = kBadCopies - 1; i > 0; --i) {
        if (store.HasKey(copy(i - 1))) {
            store.SetString(copy(i), store.GetString(copy(i - 1)));
        }
    }
    store.SetString(badKey, text);
    return badKey;
}

void StoredRecords::Repaired(std::string_view key, const std::string& text, const std::vector<std::string>& misfits) {
    bool kept = false;
    const std::string badKey = KeepBadCopy(key, text, &kept);
    // Load does not write the mended record back, so the same text arrives here on each load until
    // the key is saved anew.
    if (!kept) {
        return;  // this very text was kept and reported when it was first read
    }
    std::string members;
    for (const std::string& misfit : misfits) {
        members += (members.empty() ? "" : "; ") + misfit;
    }
    Log::Error("preferences: " + std::string(key) + " has members that do not fit (" + members +
               "); they keep their defaults, the rest is read, the text is kept as " + badKey);
    Damaged(key);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/PazzleData.h"

// Where the in-progress record is kept: the whole record, and after it each change made since, so
// that a move's write stays small however long the history grows. There is one record for the
// whole app; it belongs to the puzzle that wrote last.
class PazzleStore {
public:
    virtual ~PazzleStore() = default;

    // Stores record whole (stamping its version), replacing any earlier record and the changes
    // stored after it.
    virtual void WriteWhole(PazzleData& record) = 0;
    // Stores the index-th change (from 1) after the whole record.
    virtual void AppendChange(std::int32_t index, const PazzleChange& change) = 0;
    // The stored record with the changes after it made, and in changes how many were stored after
    // it; nothing when none is stored or it cannot be read.
    virtual std::optional<PazzleData> Load(std::int32_t& changes) = 0;
    // Removes the record and its changes.
    virtual void Delete() = 0;
    // Keeps the record (with its changes made) aside, because it cannot be resumed, and removes it.
    virtual void SetAside(std::string_view reason) = 0;
};

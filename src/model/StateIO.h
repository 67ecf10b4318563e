#pragma once

#include <optional>
#include <string_view>

#include "model/BoardState.h"

// Reads, writes and deletes the in-progress record in the preferences store.
class StateIO {
public:
    // Stamps the record's version and stores it, replacing any earlier record.
    static void UpdatePazzleData(BoardState::PazzleData& pazzleData);
    // The stored record; nothing when none is stored or when its text cannot be read (the text is
    // then kept under the key with ".bad").
    static std::optional<BoardState::PazzleData> LoadPazzleData();
    // Removes the stored record.
    static void DeletePazzleData();
    // Keeps the stored record under the key with ".bad" and removes it, because it cannot be resumed.
    static void SetAsidePazzleData(std::string_view reason);
};

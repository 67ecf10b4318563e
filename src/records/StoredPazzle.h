#pragma once

#include "model/PazzleStore.h"

// The in-progress record in the preferences store, under "KEY_PAZZLE_PREFS" (StateIO).
class StoredPazzle final : public PazzleStore {
public:
    // The one store every stored game writes to.
    static StoredPazzle& Get();

    void WriteWhole(PazzleData& record) override;
    void AppendChange(std::int32_t index, const PazzleChange& change) override;
    std::optional<PazzleData> Load(std::int32_t& changes) override;
    void Delete() override;
    void SetAside(std::string_view reason) override;
};

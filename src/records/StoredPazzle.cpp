/*
 * Passes each call of the store interface on to StateIO and keeps no data itself.
 */
#include "records/StoredPazzle.h"

#include "records/StateIO.h"

StoredPazzle& StoredPazzle::Get() {
    // Built on the first call and shared from then on, even if several threads make that call at
    // once.
    static StoredPazzle store;
    return store;
}

void StoredPazzle::WriteWhole(PazzleData& record) { StateIO::UpdatePazzleData(record); }

void StoredPazzle::AppendChange(std::int32_t index, const PazzleChange& change) {
    StateIO::AppendPazzleChange(index, change);
}

std::optional<PazzleData> StoredPazzle::Load(std::int32_t& changes) { return StateIO::LoadPazzleData(&changes); }

void StoredPazzle::Delete() { StateIO::DeletePazzleData(); }

void StoredPazzle::SetAside(std::string_view reason) { StateIO::SetAsidePazzleData(reason); }

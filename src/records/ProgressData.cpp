/*
 * Loads and saves the player's progress and searches its crest entries. A load first builds a
 * complete starting record, which is handed to the repairing load and returned as it is when
 * nothing comes back.
 */
#include "records/ProgressData.h"

#include <algorithm>

#include "const/CO.h"
#include "engine/platform/Clock.h"
#include "engine/platform/LocalTime.h"
#include "engine/platform/StoredRecords.h"

std::shared_ptr<ProgressData> ProgressData::LoadProgressData() {
    auto fresh = std::make_shared<ProgressData>();
    // Midnight of the current local day, so the time part of a new start date is zero.
    fresh->gameStartDateTime =
        engine::LocalTime::Format(engine::LocalTime::LocalMidnight(engine::Clock::Current().Now()));
    fresh->userid = "USER";
    fresh->passwd = std::string(CO::PLACEHOLDER_PASSWD);
    fresh->points = CO::START_POINT;
    if (auto stored = engine::StoredRecords::Load<ProgressData>(CO::KEY_PROGRESS_PREFS, engine::json::Mode::Repair,
                                                                fresh.get())) {
        return std::make_shared<ProgressData>(std::move(*stored));
    }
    return fresh;
}

void ProgressData::SaveProgressData(ProgressData& progressData) {
    engine::StoredRecords::Save(CO::KEY_PROGRESS_PREFS, progressData);
}

// The pointer leads into kamonDatas, so adding or removing entries can invalidate it.
KamonData* ProgressData::Find(const std::string& kamonName) {
    for (KamonData& data : kamonDatas) {
        if (data.kamonName == kamonName) {
            return &data;
        }
    }
    return nullptr;
}

const KamonData* ProgressData::Find(const std::string& kamonName) const {
    // Casting const away is sound here: the other Find only reads, and the result becomes const
    // again on return.
    return const_cast<ProgressData*>(this)->Find(kamonName);
}

// Counts existing entries only; a crest without an entry is not counted as Sealed.
int ProgressData::Count(KamonState state) const {
    return static_cast<int>(std::count_if(kamonDatas.begin(), kamonDatas.end(),
                                          [state](const KamonData& k) { return k.kamonState == state; }));
}

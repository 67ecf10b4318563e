/*
 * Keeps one record per crest and stage in a flat list that is searched from the front. Solved
 * changes only the list in memory, so the caller must call Save afterwards.
 */
#include "records/StageRecords.h"

#include <algorithm>
#include <cstdio>

#include "const/CO.h"
#include "engine/platform/StoredRecords.h"

StageRecords StageRecords::Load() {
    StageRecords stored = engine::StoredRecords::Load<StageRecords>(CO::KEY_STAGE_RECORDS_PREFS).value_or(StageRecords{});
    // Unread fields still hold -1, or 0 for plays, so this test catches them too.
    std::erase_if(stored.records, [](const Record& record) {
        return record.kamonName.empty() || record.stageId < 0 || record.bestSeconds < 0 || record.lastSeconds < 0 ||
               record.plays < 1;
    });
    return stored;
}

void StageRecords::Save(StageRecords& records) { engine::StoredRecords::Save(CO::KEY_STAGE_RECORDS_PREFS, records); }

std::optional<StageRecords::Record> StageRecords::Find(const std::string& kamonName, int stageId) const {
    for (const Record& record : records) {
        if (record.kamonName == kamonName && record.stageId == stageId) {
            return record;
        }
    }
    return std::nullopt;
}

bool StageRecords::Solved(const std::string& kamonName, int stageId, std::int32_t seconds, std::int32_t hints) {
    seconds = std::max<std::int32_t>(0, seconds);
    for (Record& record : records) {
        if (record.kamonName != kamonName || record.stageId != stageId) {
            continue;
        }
        const bool first = record.plays == 0;
        // Only a strictly lower time counts: after a best of 90, a solve in 80 returns true, and a
        // later 85 or 80 changes lastSeconds but returns false.
        const bool beaten = !first && seconds < record.bestSeconds;
        if (first || beaten) {
            record.bestSeconds = seconds;
        }
        record.lastSeconds = seconds;
        // Stops at the largest value, as one more would overflow.
        record.plays = record.plays < std::numeric_limits<std::int32_t>::max() ? record.plays + 1 : record.plays;
        record.hints = hints;
        return beaten;
    }
    records.push_back({kamonName, stageId, seconds, seconds, 1, hints});
    return false;
}

// Relies on Solved updating a matching record instead of adding a second, which would be summed
// twice. The 64-bit total leaves room for many large 32-bit times.
std::int64_t StageRecords::CrestSeconds(const std::string& kamonName) const {
    std::int64_t total = 0;
    for (const Record& record : records) {
        if (record.kamonName == kamonName && record.plays > 0) {
            total += record.bestSeconds;
        }
    }
    return total;
}

std::string ClockText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(0, seconds);
    char text[32];
    // 3729 seconds gives 1, 62 % 60 = 2 and 9, so "1:02:09"; 3599 stays "59:59". Negative input
    // was raised to 0 and shows "0:00".
    if (seconds >= 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
    }
    return text;
}

#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"

// The player's times on each stage solved: the best and the last solve, how often it was solved and
// how many hints it took; kept under "KEY_STAGE_RECORDS_PREFS".
struct StageRecords {
    struct Record {
        std::string kamonName;
        // -1 until read: a stored record whose stage or times do not fit is dropped, never taken as 0.
        std::int32_t stageId = -1;
        std::int32_t bestSeconds = -1;
        std::int32_t lastSeconds = -1;
        std::int32_t plays = 0;
        std::int32_t hints = 0;

        static void Fields(auto& self, auto&& field) {
            constexpr engine::json::Range seconds{0, std::numeric_limits<std::int32_t>::max()};
            field("kamonName", self.kamonName);
            field("stageId", self.stageId, engine::json::Range{0, 24});
            field("bestSeconds", self.bestSeconds, seconds);
            field("lastSeconds", self.lastSeconds, seconds);
            field("plays", self.plays, seconds);
            field("hints", self.hints, seconds);
        }
    };

    std::string version;
    std::vector<Record> records;

    static void Fields(auto& self, auto&& field) {
        field("version", self.version);
        field("records", self.records);
    }

    // The stored records; none when nothing is stored or the text cannot be read, and without any
    // record whose stage or times do not fit (the text as stored is then kept aside).
    static StageRecords Load();
    static void Save(StageRecords& records);

    // The record of a stage (a copy), or nothing when it was never solved.
    std::optional<Record> Find(const std::string& kamonName, int stageId) const;
    // Notes a solve of seconds with hints hints (the first solve's time is the best); true when it
    // beats a best that stood before it: a new best.
    bool Solved(const std::string& kamonName, int stageId, std::int32_t seconds, std::int32_t hints);
    // The crest's best times added up, over its solved stages.
    std::int64_t CrestSeconds(const std::string& kamonName) const;
};

// A time as the screens show it: minutes and seconds ("4:05"), hours too from an hour on ("1:02:09").
std::string ClockText(std::int64_t seconds);

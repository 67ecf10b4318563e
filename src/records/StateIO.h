#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonRecord.h"
#include "model/PazzleData.h"

// Reads, writes and deletes the in-progress record and the review reminder's record in the
// preferences store, and opens the app's store page.
class StateIO {
public:
    // How many stages and crests the player has cleared, and how often the store page was opened
    // from the app; kept under "KEY_REMINDERREVIEW_PREFS".
    struct ReminderReviewData {
        std::string version;
        std::int32_t clearStageCount = 0;  // a crest clear counts as a stage clear too
        std::int32_t clearKamonCount = 0;
        std::int32_t reviewCount = 0;

        static void Fields(auto& self, auto&& field) {
            constexpr engine::json::Range counts{0, std::numeric_limits<std::int32_t>::max()};
            field("version", self.version);
            field("clearStageCount", self.clearStageCount, counts);
            field("clearKamonCount", self.clearKamonCount, counts);
            field("reviewCount", self.reviewCount, counts);
        }
    };

    // The stored review record; a fresh one with the counters at 0 when none is stored or its text
    // cannot be read (not saved).
    static ReminderReviewData LoadReminderReviewData();
    // Stamps the record's version and stores it.
    static void UpdateReminderReviewData(ReminderReviewData& reviewData);
    // Opens the app's page in the store ("market://details?id=" and the package identifier), falling
    // back to the app's web address where nothing opens that link, and reports it; false when
    // neither opened.
    static bool ExecReminderReview();
    // The store page's link.
    static std::string StoreLink();

    // What the platform knows of the running app's package.
    struct PackageInfo {
        std::string packageName;
        std::string versionName;
        int versionCode = 0;
    };
    // The running app's package; on the desktop, the build's settings.
    static PackageInfo GetPackageInfo();
    // The running app's integer version code.
    static int GetVersionCode();

    // The in-progress record is stored whole under "KEY_PAZZLE_PREFS", and each change made since
    // under "KEY_PAZZLE_PREFS.1", ".2" and on, so that a move's write stays small however long
    // the history grows.
    //
    // Stamps the record's version and stores it whole, replacing any earlier record and the
    // changes stored after it, in one write.
    static void UpdatePazzleData(PazzleData& pazzleData);
    // Stores the index-th change (from 1) after the whole record.
    static void AppendPazzleChange(std::int32_t index, const PazzleChange& change);
    // The stored record with the changes after it made; nothing when none is stored or when its
    // text cannot be read (the text is then kept under the key with ".bad"). A change that cannot be
    // read or does not fit ends the changes made (one line says so). changes, when given, is told
    // how many were stored after the record.
    static std::optional<PazzleData> LoadPazzleData(std::int32_t* changes = nullptr);
    // The whole record alone, as stored before the changes after it (which never change its crest
    // or stage); nothing as LoadPazzleData.
    static std::optional<PazzleData> LoadWholePazzleData();
    // Removes the stored record and its changes.
    static void DeletePazzleData();
    // Keeps the stored record (with its changes made) under the key with ".bad" and removes it,
    // because it cannot be resumed.
    static void SetAsidePazzleData(std::string_view reason);
};

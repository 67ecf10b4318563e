// The stage records: best and last times, plays, the crest total, the clock text and damaged texts.

#include <gtest/gtest.h>

#include "const/CO.h"
#include "engine/core/Log.h"
#include "records/StageRecords.h"
#include "support/EngineSupport.h"

namespace {

// Each test runs with a store of its own from the installed services, and Save and Load reach it
// without being handed one. Logged lines are gathered in a member, so a test can check that a
// damaged text was reported.
class StageRecordsTest : public ::testing::Test {
protected:
    StageRecordsTest() { engine::Log::SetSink([this](std::string_view line) { log.emplace_back(line); }); }
    // Takes the sink off while the members still exist: the lambda holds this and would otherwise
    // write into a destroyed log.
    ~StageRecordsTest() override { engine::Log::SetSink({}); }

    std::vector<std::string> log;
    testing_support::InstalledServices services;
};

TEST_F(StageRecordsTest, TheBestTimeIsKeptWhenASlowerSolveFollows) {
    StageRecords records;
    EXPECT_FALSE(records.Solved("k001", 3, 90, 0)) << "the first solve sets the best, and beats nothing";
    EXPECT_EQ(records.Find("k001", 3)->bestSeconds, 90);
    EXPECT_FALSE(records.Solved("k001", 3, 120, 1));
    const auto record = records.Find("k001", 3);
    // Stops the test if nothing was found, as the lines below dereference the result.
    ASSERT_TRUE(record);
    EXPECT_EQ(record->bestSeconds, 90);
    EXPECT_EQ(record->lastSeconds, 120);
    EXPECT_EQ(record->plays, 2);
    EXPECT_EQ(record->hints, 1);
    EXPECT_TRUE(records.Solved("k001", 3, 60, 0)) << "faster is a new best";
    EXPECT_EQ(records.Find("k001", 3)->bestSeconds, 60);
    EXPECT_FALSE(records.Solved("k001", 3, 60, 0)) << "equal is not a new best";
    // A record is found by name and stage together, so neither half alone matches.
    EXPECT_FALSE(records.Find("k001", 4));
    EXPECT_FALSE(records.Find("k002", 3));
}

TEST_F(StageRecordsTest, TheRecordsAreStoredAndTheCrestTotalAddsItsBestTimes) {
    StageRecords records;
    records.Solved("k001", 0, 30, 0);
    records.Solved("k001", 1, 45, 0);
    records.Solved("k001", 1, 50, 0);
    records.Solved("k002", 0, 1000, 0);
    StageRecords::Save(records);
    const StageRecords loaded = StageRecords::Load();
    // Four solves make three records, since stage 1 of k001 was solved twice.
    ASSERT_EQ(loaded.records.size(), 3u);
    // 30 + 45 = 75: the slower repeat of 50 is not added.
    EXPECT_EQ(loaded.CrestSeconds("k001"), 75);
    EXPECT_EQ(loaded.CrestSeconds("k002"), 1000);
    EXPECT_EQ(loaded.CrestSeconds("k003"), 0);
}

TEST_F(StageRecordsTest, ARecordThatDoesNotFitIsDroppedAndTheTextKeptAside) {
    const std::string good = R"({"kamonName":"k002","stageId":4,"bestSeconds":70,"lastSeconds":80,"plays":2,"hints":0})";
    // The first text cannot be parsed at all. Each of the others puts one bad k001 record before
    // the good one: a stage of 99, a best of -5, then a missing best.
    const std::string texts[] = {
        "{not json",
        R"({"version":"1","records":[{"kamonName":"k001","stageId":99,"bestSeconds":5,"lastSeconds":5,"plays":1},)" + good + "]}",
        R"({"version":"1","records":[{"kamonName":"k001","stageId":1,"bestSeconds":-5,"lastSeconds":5,"plays":1},)" + good + "]}",
        R"({"version":"1","records":[{"kamonName":"k001","stageId":1,"lastSeconds":5,"plays":1},)" + good + "]}",  // no best
    };
    const std::string bad = std::string(CO::KEY_STAGE_RECORDS_PREFS) + ".bad";
    for (const std::string& text : texts) {
        services.store().SetString(CO::KEY_STAGE_RECORDS_PREFS, text);
        const StageRecords loaded = StageRecords::Load();
        EXPECT_FALSE(loaded.Find("k001", 1)) << text;
        EXPECT_FALSE(loaded.Find("k001", 0)) << "a stage that does not fit is not read as stage 0: " << text;
        // The unparsable text has no records to rescue, so only the others must still yield k002.
        if (text != texts[0]) {
            ASSERT_EQ(loaded.records.size(), 1u) << text;
            EXPECT_EQ(loaded.Find("k002", 4)->bestSeconds, 70) << "the records that fit are kept";
        }
        if (text != texts[3]) EXPECT_EQ(services.store().GetString(bad), text) << "the text as stored is kept aside";
    }
    EXPECT_FALSE(log.empty());
}

TEST(ClockText, MinutesAndSecondsThenHours) {
    // 3729 is 1 hour, 2 minutes and 9 seconds. Minutes get a leading zero only once hours are
    // shown, and a negative time reads as zero.
    const std::pair<long long, const char*> cases[] = {
        {0, "0:00"}, {9, "0:09"}, {65, "1:05"}, {3599, "59:59"}, {3600, "1:00:00"}, {3729, "1:02:09"}, {-4, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ClockText(seconds), text) << seconds;
}

}  // namespace

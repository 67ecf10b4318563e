// The store that never stops play: refused writes are held in memory, read back, retried before the
// next write and at flush, reported once per run of failures, and never harm what was stored.

#include "engine/platform/BufferedPreferencesStore.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;

using testing_support::FlakyStore;

// Wraps a store that can be told to refuse writes or reads, and compares what the buffer answers
// with what the inner store kept. A refused write stays in memory and is read from there until the
// next write or a Flush finds the store willing again. The log lines and the notice count show how
// often failures are reported.
class BufferedStoreTest : public ::testing::Test {
protected:
    BufferedStoreTest() {
        Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
        buffered.SetFailureListener([this](const std::string&) { ++notices; });
    }
    // The sink writes into this fixture's log, so it is removed before the members are destroyed.
    ~BufferedStoreTest() override { Log::SetSink({}); }

    // Declared above buffered, whose initialiser uses it.
    std::shared_ptr<FlakyStore> flaky = std::make_shared<FlakyStore>();
    BufferedPreferencesStore buffered{flaky};
    std::vector<std::string> log;
    int notices = 0;
};

TEST_F(BufferedStoreTest, ARefusedWriteIsHeldReadBackAndLeavesTheStoredValueAlone) {
    buffered.SetString("A", "stored");
    flaky->failing = true;
    buffered.SetString("A", "newer");
    buffered.SetString("B", "new");
    // A deletion is held like any other write, though nothing was stored under C.
    buffered.DeleteKey("C");
    EXPECT_EQ(buffered.GetString("A"), "newer");
    EXPECT_TRUE(buffered.HasKey("B"));
    EXPECT_FALSE(buffered.HasKey("C"));
    EXPECT_EQ(flaky->kept.GetString("A"), "stored") << "nothing already stored is harmed";
    EXPECT_TRUE(buffered.HasHeldWrites());
    EXPECT_EQ(notices, 1) << "one notice for a run of failures";
    // Three writes were refused, yet there is one line, and it names the first key, A.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("could not save A"), std::string::npos) << log[0];
}

TEST_F(BufferedStoreTest, HeldWritesGoOutWithTheNextWriteOrAFlushOnceTheStoreTakesThem) {
    flaky->failing = true;
    buffered.SetString("A", "1");
    buffered.DeleteKey("B");
    EXPECT_FALSE(buffered.Flush());
    // Put straight into the inner store, past the buffer, so that the held deletion of B has
    // something to remove.
    flaky->kept.SetString("B", "old");
    flaky->failing = false;
    // This write takes the held ones with it: A is stored and B deleted as well as C being stored.
    buffered.SetString("C", "3");
    EXPECT_FALSE(buffered.HasHeldWrites());
    EXPECT_EQ(flaky->kept.GetString("A"), "1");
    EXPECT_FALSE(flaky->kept.HasKey("B"));
    EXPECT_EQ(flaky->kept.GetString("C"), "3");

    // The successful write above ended the first run of failures, so this refusal begins a second.
    flaky->failing = true;
    buffered.SetString("D", "4");
    EXPECT_EQ(notices, 2) << "a new run of failures is told again";
    flaky->failing = false;
    EXPECT_TRUE(buffered.Flush());
    EXPECT_EQ(flaky->kept.GetString("D"), "4");
}

TEST_F(BufferedStoreTest, ChangesMadeTogetherAreHeldAndWrittenTogether) {
    flaky->failing = true;
    buffered.Apply({{"A", "1"}, {"B", "2"}});
    buffered.SetString("C", "3");
    EXPECT_EQ(buffered.GetString("B"), "2");
    // The inner store has not taken a part of the group either; A and B wait together.
    EXPECT_TRUE(flaky->kept.Batches().empty());
    flaky->failing = false;
    EXPECT_TRUE(buffered.Flush());
    EXPECT_EQ(flaky->kept.Batches(), (std::vector<std::vector<std::string>>{{"A", "B", "C"}}))
        << "what was held goes out as one write";
}

TEST_F(BufferedStoreTest, AReadTheStoreRefusesReadsAsNothingStoredWithOneLine) {
    buffered.SetString("A", "stored");
    flaky->failingReads = true;
    EXPECT_FALSE(buffered.HasKey("A"));
    EXPECT_EQ(buffered.GetString("A"), "");
    // Both HasKey and GetString were refused, but only one line is logged.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("could not read"), std::string::npos) << log[0];
    flaky->failingReads = false;
    // The empty answer was not remembered: once reads work, the stored value is back.
    EXPECT_EQ(buffered.GetString("A"), "stored");
}

}  // namespace

// Records in the preferences store: saving stamps the version; an unreadable text is kept aside.

#include "engine/platform/StoredRecords.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/EngineSupport.h"

namespace {

// Saves and loads a small record through StoredRecords and looks at the raw texts left in the
// store. Note lists its members once in Fields, whose self parameter can be const or not, so one
// list can serve writing as well as reading, and its order is the order in the saved text. The
// fixture collects the log lines, so tests can check what was reported and that nothing is
// reported twice.
struct Note {
    std::string version;
    int value = 0;
    static void Fields(auto& self, auto&& field) {
        field("version", self.version);
        field("value", self.value);
    }
};

class StoredRecordsTest : public ::testing::Test {
protected:
    StoredRecordsTest() {
        // The sink captures this fixture, so the destructor has to replace it before lines goes
        // away.
        engine::Log::SetSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~StoredRecordsTest() override { engine::Log::SetSink({}); }

    testing_support::InstalledServices services;
    std::vector<std::string> lines;
};

TEST_F(StoredRecordsTest, SaveStampsTheRunningVersion) {
    Note note;
    note.version = "0.0.1";
    note.value = 4;
    engine::StoredRecords::Save("NOTE", note);
    // Save changes the caller's record too: the old version text is overwritten, not just left out
    // of what is stored.
    EXPECT_EQ(note.version, engine::AppVersion::Text());
    EXPECT_EQ(services.store().GetString("NOTE"), R"({"version":")" + engine::AppVersion::Text() + R"(","value":4})");
    EXPECT_EQ(engine::StoredRecords::Load<Note>("NOTE")->value, 4);
}

TEST_F(StoredRecordsTest, AMissingRecordIsNothingAndNotAnError) {
    EXPECT_FALSE(engine::StoredRecords::Load<Note>("NOTE"));
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(services.store().Writes().empty());
}

TEST_F(StoredRecordsTest, ATextThatIsNotARecordIsKeptUnderTheBadKeyAndReadsAsNothing) {
    for (const std::string text : {"", "{broken", "[4]"}) {
        services.store().SetString("NOTE", text);
        EXPECT_FALSE(engine::StoredRecords::Load<Note>("NOTE")) << text;
        EXPECT_FALSE(services.store().HasKey("NOTE"));
        EXPECT_EQ(services.store().GetString("NOTE.bad"), text);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "preferences: NOTE could not be read (record: expected an object); kept as NOTE.bad");
    // Each new bad copy pushes the earlier ones up by a number. After three rounds "[4]" is at
    // NOTE.bad, "{broken" at NOTE.bad.1 and the first text at NOTE.bad.2.
    EXPECT_EQ(services.store().GetString("NOTE.bad.1"), "{broken") << "earlier copies move on";
    EXPECT_EQ(services.store().GetString("NOTE.bad.2"), "");
}

TEST_F(StoredRecordsTest, AMemberThatDoesNotFitKeepsItsDefaultAndTheRestIsRead) {
    const std::string text = R"({"version":"1.0.9","value":"four"})";
    services.store().SetString("NOTE", text);
    Note defaults;
    defaults.value = 4;
    // The value 4 can only come from the defaults passed in, because a fresh Note has 0.
    const auto note = engine::StoredRecords::Load<Note>("NOTE", engine::json::Mode::Repair, &defaults);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->value, 4);
    EXPECT_EQ(note->version, "1.0.9");
    EXPECT_EQ(services.store().GetString("NOTE"), text) << "the record stays until it is saved again";
    EXPECT_EQ(services.store().GetString("NOTE.bad"), text);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("value: expected an integer"), std::string::npos) << lines[0];
    // The record is still the faulty text, so this load meets the same problem again, and must
    // notice that the copy is already there.
    engine::StoredRecords::Load<Note>("NOTE");
    EXPECT_FALSE(services.store().HasKey("NOTE.bad.1")) << "the same text is not kept twice";
    EXPECT_EQ(lines.size(), 1u) << "nor reported twice";
}

TEST_F(StoredRecordsTest, OnlyTheLastFewBadCopiesAreKept) {
    for (int i = 0; i < 8; ++i) {
        engine::StoredRecords::KeepBadCopy("NOTE", "text " + std::to_string(i));
    }
    EXPECT_EQ(services.store().GetString("NOTE.bad"), "text 7");
    // Five copies stay, texts 7 down to 3, with the newest under the plain name; texts 0 to 2 have
    // dropped off the end.
    EXPECT_EQ(services.store().GetString("NOTE.bad.4"), "text 3");
    EXPECT_FALSE(services.store().HasKey("NOTE.bad.5"));
}

}  // namespace

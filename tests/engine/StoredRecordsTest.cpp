// Records in the preferences store: saving stamps the version; an unreadable text is kept aside.

#include "engine/platform/StoredRecords.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/TestSupport.h"

namespace {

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
    EXPECT_EQ(note.version, engine::AppVersion::Text());
    EXPECT_EQ(services.store().GetString("NOTE"), R"({"version":")" + engine::AppVersion::Text() + R"(","value":4})");
    EXPECT_EQ(engine::StoredRecords::Load<Note>("NOTE")->value, 4);
}

TEST_F(StoredRecordsTest, AMissingRecordIsNothingAndNotAnError) {
    EXPECT_FALSE(engine::StoredRecords::Load<Note>("NOTE"));
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(services.store().Writes().empty());
}

TEST_F(StoredRecordsTest, AnUnreadableTextIsKeptUnderTheBadKeyAndReadsAsNothing) {
    for (const std::string text : {"", "{broken", R"({"value":"four"})"}) {
        services.store().SetString("NOTE", text);
        EXPECT_FALSE(engine::StoredRecords::Load<Note>("NOTE")) << text;
        EXPECT_FALSE(services.store().HasKey("NOTE"));
        EXPECT_EQ(services.store().GetString("NOTE.bad"), text);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "preferences: NOTE could not be read (value: expected an integer); kept as NOTE.bad");
}

}  // namespace

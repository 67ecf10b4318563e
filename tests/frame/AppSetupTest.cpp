// Opening the store at start-up: a file that is not a database is set aside with its logs, a fresh
// store starts, one line says so and the player sees a notice; a folder that cannot be reached is
// still an error.

#include "frame/AppSetup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "const/CO.h"
#include "engine/core/Log.h"
#include "shell/NoticeBanner.h"
#include "support/TestSupport.h"

namespace {

TEST(AppSetup, ADamagedStoreFileIsSetAsideAndAFreshStoreStarts) {
    testing_support::TemporaryFolder folder;
    const auto file = folder.path() / "prefs.sqlite3";
    std::ofstream(file, std::ios::binary) << std::string(4096, 'z');
    std::ofstream(file.string() + "-wal", std::ios::binary) << "wal";
    std::vector<std::string> log;
    engine::Log::SetSink([&](std::string_view line) { log.emplace_back(line); });
    NoticeBanner::Clear();
    auto store = AppSetup::OpenStore(file);
    engine::Log::SetSink({});
    store->SetString("A", "b");
    EXPECT_EQ(store->GetString("A"), "b");
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs.sqlite3.bad-", 0) == 0) {
            aside.push_back(name);
        }
    }
    std::sort(aside.begin(), aside.end());
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(aside[0].size(), std::string("prefs.sqlite3.bad-YYYYMMDD-HHMMSS").size()) << aside[0];
    EXPECT_EQ(aside[1], aside[0] + "-wal");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(aside[0]), std::string::npos) << log[0];
    EXPECT_EQ(NoticeBanner::Waiting(), 1);
    NoticeBanner::Clear();
}

TEST(AppSetup, AStoreThatCannotBeReachedIsStillAnError) {
    testing_support::TemporaryFolder folder;
    std::ofstream(folder.path() / "file") << "x";
    EXPECT_THROW(AppSetup::OpenStore(folder.path() / "file" / "prefs.sqlite3"), engine::PreferencesStoreError);
}

}  // namespace

// Opening the store at start-up never stops the game: a file that is not a store is set aside with
// its logs and what can be read of it goes into a fresh store; a store that cannot be written is
// read and played from memory, written as soon as it can be; one line says so and the player sees
// a notice.

#include "frame/AppSetup.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "const/CO.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "engine/platform/StorageSync.h"
#include "records/PositionData.h"
#include "records/ProgressData.h"
#include "records/SettingData.h"
#include "shell/NoticeBanner.h"
#include "support/EngineSupport.h"

namespace {

// These tests put a damaged, misshapen, locked or unreachable store in a temporary folder, open it
// through AppSetup and check the values, the log lines and the notices that result. Some use the
// store OpenStore returns; the others install it behind Preferences, where flushing and closing
// tell whether the writes reached the file. The log sink and the notice queue are shared by the
// whole process, so each test clears the notices before it opens a store and resets both before it
// ends.
TEST(AppSetup, ADamagedStoreFileIsSetAsideAndAFreshStoreStarts) {
    testing_support::TemporaryFolder folder;
    const auto file = folder.path() / "prefs.sqlite3";
    std::ofstream(file, std::ios::binary) << std::string(4096, 'z');
    std::ofstream(file.string() + "-wal", std::ios::binary) << "wal";
    std::vector<std::string> log;
    // The sink holds a reference to the local log, so it has to be reset before log goes out of
    // scope.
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
    // Directory order is unspecified. Sorted, the store file comes before its log, because a name
    // sorts ahead of the same name with a suffix.
    std::sort(aside.begin(), aside.end());
    ASSERT_EQ(aside.size(), 2u);
    // The time stamp changes with each run, so only the length of the name is checked.
    EXPECT_EQ(aside[0].size(), std::string("prefs.sqlite3.bad-YYYYMMDD-HHMMSS").size()) << aside[0];
    EXPECT_EQ(aside[1], aside[0] + "-wal");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(aside[0]), std::string::npos) << log[0];
    EXPECT_EQ(NoticeBanner::Waiting(), 1);
    NoticeBanner::Clear();
}

// Writes key once the store takes writes again: it tries at most once a second, so for 3 s.
void WriteWhenItOpens(engine::PreferencesStore& store, const std::string& key, const std::string& value) {
    for (int tries = 0; tries < 30; ++tries) {
        try {
            store.SetString(key, value);
            return;
        } catch (const engine::PreferencesStoreError&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

// The rows of the prefs table of the database at path.
std::vector<std::pair<std::string, std::string>> Rows(const std::filesystem::path& path) {
    return engine::SqlitePreferencesStore::ReadWhatCanBeRead(path);
}

TEST(AppSetup, AStoreOfAnotherShapeIsSetAsideAndWhatCanBeReadOfItIsKept) {
    struct Case {
        const char* schema;
        std::vector<std::pair<std::string, std::string>> kept;
    };
    // The first table has the expected column names but no primary key, so its row can be read and
    // carried over. The second names its columns otherwise, so nothing is kept, yet a fresh store
    // must still start.
    const Case cases[] = {
        {"CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('KEY_PROGRESS_PREFS', '{}')",
         {{"KEY_PROGRESS_PREFS", "{}"}}},
        {"CREATE TABLE prefs(k TEXT, v TEXT); INSERT INTO prefs VALUES('KEY_PROGRESS_PREFS', '{}')", {}},
    };
    for (const auto& c : cases) {
        testing_support::TemporaryFolder folder;
        const auto file = folder.path() / "prefs.sqlite3";
        {
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            sqlite3_exec(db, c.schema, nullptr, nullptr, nullptr);
            // Closed before OpenStore runs, so that the set-up holds no connection to the file
            // when it is moved aside.
            sqlite3_close(db);
        }
        std::vector<std::string> log;
        engine::Log::SetSink([&](std::string_view line) { log.emplace_back(line); });
        NoticeBanner::Clear();
        auto store = AppSetup::OpenStore(file);
        engine::Log::SetSink({});
        for (const auto& [key, value] : c.kept) {
            EXPECT_EQ(store->GetString(key), value) << c.schema;
        }
        store->SetString("KEY_A", "a");
        EXPECT_EQ(store->GetString("KEY_A"), "a");
        ASSERT_EQ(log.size(), 1u) << c.schema;
        EXPECT_NE(log[0].find("moved it aside"), std::string::npos) << log[0];
        EXPECT_EQ(NoticeBanner::Waiting(), 1);
    }
    NoticeBanner::Clear();
}

// A damaged store on a nearly full disk: while no fresh store can be written the damaged one stays
// where it is, untouched, and the game plays from what was read of it, saying that it cannot save;
// once a fresh one can be written, it holds those records and takes the damaged one's place.
TEST(AppSetup, ASalvageThatCannotWriteTheFreshStoreLeavesTheDamagedOneAndLosesNothing) {
    testing_support::TemporaryFolder folder;
    const auto file = folder.path() / "prefs.sqlite3";
    const std::string progress = R"({"points":4000})";
    {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, ("CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('KEY_PROGRESS_PREFS', '" +
                          progress + "')").c_str(),
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const auto bytes = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string damaged = bytes(file);
    const auto setAside = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            count += entry.path().filename().string().rfind("prefs.sqlite3.bad-", 0) == 0;
        }
        return count;
    };
    // A disk with no room for more than a few bytes more: no file may grow past 1 KiB.
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit full = before;
    full.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &full);
    std::vector<std::string> log;
    engine::Log::SetSink([&](std::string_view line) { log.emplace_back(line); });
    NoticeBanner::Clear();
    auto store = AppSetup::OpenStore(file);
    EXPECT_EQ(store->GetString("KEY_PROGRESS_PREFS"), progress) << "played from what was read";
    EXPECT_THROW(store->SetString("KEY_A", "a"), engine::PreferencesStoreError);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(bytes(file), damaged) << "the damaged store stays where it was";
    EXPECT_EQ(setAside(), 0);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".fresh"));
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log[0].find("stays where it is"), std::string::npos) << log[0];
    EXPECT_EQ(NoticeBanner::Waiting(), 1) << "the band: it cannot save";

    // Room again: the next write (a second later at most) makes the fresh store, with the records.
    WriteWhenItOpens(*store, "KEY_A", "a");
    engine::Log::SetSink({});
    EXPECT_EQ(store->GetString("KEY_PROGRESS_PREFS"), progress);
    EXPECT_EQ(store->GetString("KEY_A"), "a");
    store.reset();
    EXPECT_EQ(Rows(file), (std::vector<std::pair<std::string, std::string>>{{"KEY_A", "a"}, {"KEY_PROGRESS_PREFS", progress}}));
    EXPECT_EQ(setAside(), 1) << "the damaged store is kept aside";
    NoticeBanner::Clear();
}

// Another program that adds a trigger refusing writes while the game plays: the game's next write
// mends the store (set aside, a fresh one with every record) instead of failing for ever.
TEST(AppSetup, AWriteRefusedByAForeignConstraintMendsTheStore) {
    testing_support::TemporaryFolder folder;
    const auto file = folder.path() / "prefs.sqlite3";
    std::vector<std::string> log;
    engine::Log::SetSink([&](std::string_view line) { log.emplace_back(line); });
    NoticeBanner::Clear();
    auto store = AppSetup::OpenStore(file);
    store->SetString("KEY_PROGRESS_PREFS", R"({"points":4000})");
    {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'not yours'); END",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    store->SetString("KEY_A", "a");
    EXPECT_EQ(store->GetString("KEY_A"), "a");
    EXPECT_EQ(store->GetString("KEY_PROGRESS_PREFS"), R"({"points":4000})");
    store->SetString("KEY_B", "b");
    engine::Log::SetSink({});
    store.reset();
    EXPECT_EQ(Rows(file).size(), 3u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("moved it aside"), std::string::npos) << log[0];
    EXPECT_EQ(NoticeBanner::Waiting(), 1);
    NoticeBanner::Clear();
}

// Root writes where no one else may, so the folder that cannot be written is one the store cannot
// be made in: a file stands where its folder should be.
TEST(AppSetup, AStoreThatCannotBeOpenedIsPlayedFromMemoryAndWrittenOnceItCanBe) {
    testing_support::TemporaryFolder folder;
    const auto blocked = folder.path() / "data";
    std::ofstream(blocked) << "x";
    std::vector<std::string> log;
    engine::Log::SetSink([&](std::string_view line) { log.emplace_back(line); });
    NoticeBanner::Clear();
    auto store = AppSetup::OpenStore(blocked / "prefs.sqlite3");
    EXPECT_FALSE(store->HasKey("KEY_A"));
    EXPECT_THROW(store->SetString("KEY_A", "a"), engine::PreferencesStoreError);
    EXPECT_EQ(NoticeBanner::Waiting(), 1);
    EXPECT_EQ(log.size(), 1u);
    // The way is cleared: the next try (a second later at most) opens the store.
    std::filesystem::remove(blocked);
    WriteWhenItOpens(*store, "KEY_A", "a");
    EXPECT_EQ(store->GetString("KEY_A"), "a");
    EXPECT_EQ(Rows(blocked / "prefs.sqlite3"), (std::vector<std::pair<std::string, std::string>>{{"KEY_A", "a"}}));
    engine::Log::SetSink({});
    NoticeBanner::Clear();
}

TEST(AppSetup, ALockedStoreIsReadAndItsWritesAreHeldUntilTheLockGoes) {
    testing_support::TemporaryFolder folder;
    const auto file = folder.path() / "prefs.sqlite3";
    sqlite3* locker = nullptr;
    sqlite3_open(file.c_str(), &locker);
    // With a rollback journal an exclusive transaction shuts out readers as well as writers; under
    // a write-ahead log readers would still get in. KEY_B is inserted inside the open transaction,
    // so it must never show up in the store.
    sqlite3_exec(locker,
                 "PRAGMA journal_mode=DELETE; CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                 "INSERT INTO prefs VALUES('KEY_PROGRESS_PREFS', '{\"points\":4000}'); BEGIN EXCLUSIVE;"
                 "INSERT INTO prefs VALUES('KEY_B', 'b')",
                 nullptr, nullptr, nullptr);
    engine::Log::SetSink([](std::string_view) {});
    NoticeBanner::Clear();
    AppSetup::InstallPreferences(folder.path());
    auto& store = engine::Preferences::Store();
    // The committed row is read although the other connection still holds its lock.
    EXPECT_EQ(store.GetString("KEY_PROGRESS_PREFS"), "{\"points\":4000}");
    store.SetString("KEY_C", "c");
    EXPECT_EQ(store.GetString("KEY_C"), "c") << "held in memory";
    EXPECT_FALSE(AppSetup::FlushPreferences());
    // Gives up the lock and drops KEY_B, which is why the final rows hold only KEY_C and the
    // progress.
    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    // Just over the second that may pass between tries, so that closing can write what was held.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_TRUE(AppSetup::ClosePreferences());
    engine::Log::SetSink({});
    EXPECT_EQ(NoticeBanner::Waiting(), 1) << "one notice that saving failed";
    NoticeBanner::Clear();
    EXPECT_EQ(Rows(file), (std::vector<std::pair<std::string, std::string>>{{"KEY_C", "c"},
                                                                            {"KEY_PROGRESS_PREFS", "{\"points\":4000}"}}));
}

// A page's journal: every committed change reaches it in order, and what an earlier visit left in it
// is applied when the store opens, over the older files, before anything reads them.
TEST(AppSetup, AJournalGetsEveryCommittedChangeAndWhatItHoldsIsAppliedWhenTheStoreOpens) {
    testing_support::TemporaryFolder folder;
    const auto file = folder.path() / "prefs.sqlite3";
    {
        engine::SqlitePreferencesStore older(file);
        older.SetString("KEY_A", "old");
        older.SetString("KEY_GONE", "x");
    }
    std::vector<engine::PreferencesChange> journal;
    const std::vector<engine::PreferencesChange> pending{{"KEY_A", "a1"}, {"KEY_GONE", std::nullopt}, {"KEY_A", "a2"}};
    engine::StorageSync::SetJournal(
        [&](const std::vector<engine::PreferencesChange>& changes) { journal.insert(journal.end(), changes.begin(), changes.end()); },
        [&] { return pending; });
    AppSetup::InstallPreferences(folder.path());
    auto& store = engine::Preferences::Store();
    EXPECT_EQ(store.GetString("KEY_A"), "a2");
    EXPECT_FALSE(store.HasKey("KEY_GONE"));
    store.SetString("KEY_B", "b");
    store.DeleteKey("KEY_A");
    EXPECT_TRUE(AppSetup::ClosePreferences());
    engine::StorageSync::SetJournal({}, {});
    ASSERT_EQ(journal.size(), 5u) << "the pending three applied again, then the two new changes";
    EXPECT_EQ(journal[3].key, "KEY_B");
    EXPECT_EQ(journal[3].value, std::optional<std::string>("b"));
    EXPECT_EQ(journal[4].key, "KEY_A");
    EXPECT_FALSE(journal[4].value.has_value());
    EXPECT_EQ(Rows(file), (std::vector<std::pair<std::string, std::string>>{{"KEY_B", "b"}}));
}

TEST(AppSetup, ADataFolderThatCannotBeMadeIsPlayedFromMemory) {
    testing_support::TemporaryFolder folder;
    std::ofstream(folder.path() / "file") << "x";
    engine::Log::SetSink([](std::string_view) {});
    NoticeBanner::Clear();
    // The parent of this path is an ordinary file, so the folder cannot be created.
    AppSetup::InstallPreferences(folder.path() / "file" / "kenmora");
    engine::Preferences::Store().SetString("KEY_A", "a");
    EXPECT_EQ(engine::Preferences::Store().GetString("KEY_A"), "a");
    EXPECT_EQ(NoticeBanner::Waiting(), 1);
    EXPECT_FALSE(AppSetup::ClosePreferences()) << "a quit says the records were not saved";
    engine::Log::SetSink({});
    NoticeBanner::Clear();
}

TEST(AppSetup, DamagedProgressOrPlaceIsToldOnceARun) {
    testing_support::TemporaryFolder folder;
    engine::Log::SetSink([](std::string_view) {});
    NoticeBanner::Clear();
    AppSetup::InstallPreferences(folder.path());
    // Three records damaged in three ways: JSON cut off, a number where a name belongs, and an
    // array in place of an object. Loading them all must still leave a single notice.
    engine::Preferences::Store().SetString(CO::KEY_PROGRESS_PREFS, "{\"points\":");
    engine::Preferences::Store().SetString(CO::KEY_POSITION_PREFS, "{\"sceneName\":3}");
    engine::Preferences::Store().SetString(CO::KEY_SETTING_PREFS, "[]");
    // Progress that cannot be read starts again from the initial points.
    EXPECT_EQ(ProgressData::LoadProgressData()->points, CO::START_POINT);
    PositionData::LoadPositionData();
    SettingData::LoadSettingData();
    EXPECT_EQ(NoticeBanner::Waiting(), 1);
    AppSetup::ClosePreferences();
    engine::Log::SetSink({});
    NoticeBanner::Clear();
}

}  // namespace

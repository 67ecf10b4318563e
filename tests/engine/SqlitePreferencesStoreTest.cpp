// The SQLite preferences store: what is written survives reopening, and a file that cannot serve as
// the store is a clear error that leaves the file as it was.

#include "engine/platform/SqlitePreferencesStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/TestSupport.h"

namespace {

using engine::PreferencesStoreError;
using engine::SqlitePreferencesStore;
using testing_support::TemporaryFolder;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SqlitePreferencesStore, OperationsOnKeys) {
    TemporaryFolder folder;
    SqlitePreferencesStore store(folder.path() / "prefs.sqlite3");
    EXPECT_FALSE(store.HasKey("KEY"));
    EXPECT_EQ(store.GetString("KEY"), "");
    store.SetString("KEY", "first");
    store.SetString("KEY", "second");
    EXPECT_TRUE(store.HasKey("KEY"));
    EXPECT_EQ(store.GetString("KEY"), "second");
    store.SetString("EMPTY", "");
    EXPECT_TRUE(store.HasKey("EMPTY"));
    EXPECT_EQ(store.GetString("EMPTY"), "");
    store.DeleteKey("KEY");
    store.DeleteKey("NEVER");
    EXPECT_FALSE(store.HasKey("KEY"));
}

TEST(SqlitePreferencesStore, WritesSurviveReopeningAndKeepEveryByte) {
    TemporaryFolder folder;
    const auto path = folder.path() / "prefs.sqlite3";
    const std::string text = std::string("{\"name\":\"家紋\"}") + std::string(1, '\0') + "tail" +
                             std::string(300000, 'x');
    {
        SqlitePreferencesStore store(path);
        store.SetString("KEY_PAZZLE_PREFS", text);
        store.SetString("it's; DROP TABLE prefs; --", "quoted");
    }
    SqlitePreferencesStore reopened(path);
    EXPECT_EQ(reopened.GetString("KEY_PAZZLE_PREFS"), text);
    EXPECT_EQ(reopened.GetString("it's; DROP TABLE prefs; --"), "quoted");
}

TEST(SqlitePreferencesStore, UsesWriteAheadLogAndTheDocumentedTable) {
    TemporaryFolder folder;
    const auto path = folder.path() / "prefs.sqlite3";
    {
        SqlitePreferencesStore store(path);
        store.SetString("a", "b");
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    auto single = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
        std::string value(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return value;
    };
    EXPECT_EQ(single("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(single("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    EXPECT_EQ(single("SELECT value FROM prefs WHERE key = 'a'"), "b");
    sqlite3_close(db);
}

TEST(SqlitePreferencesStore, AFileThatIsNotADatabaseIsAnErrorNamingItAndIsLeftAlone) {
    TemporaryFolder folder;
    const auto path = folder.path() / "prefs.sqlite3";
    const std::string content(4096, 'z');
    std::ofstream(path, std::ios::binary) << content;
    try {
        SqlitePreferencesStore store(path);
        FAIL() << "opened a file that is not a database";
    } catch (const PreferencesStoreError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
        EXPECT_TRUE(error.damaged());
    }
    EXPECT_EQ(ReadFile(path), content);
}

TEST(SqlitePreferencesStore, AReadOnlyFileIsRefusedWithAMessageThatSaysWhy) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes to read-only files";
    }
    TemporaryFolder folder;
    const auto path = folder.path() / "prefs.sqlite3";
    { SqlitePreferencesStore store(path); }
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    try {
        SqlitePreferencesStore store(path);
        FAIL() << "opened a read-only file for writing";
    } catch (const PreferencesStoreError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("cannot open for writing"), std::string::npos) << message;
        EXPECT_EQ(message.find("not an error"), std::string::npos) << message;
        EXPECT_FALSE(error.damaged());
    }
}

TEST(SqlitePreferencesStore, SettingAsideMovesTheFileWithItsLogs) {
    TemporaryFolder folder;
    const auto path = folder.path() / "prefs.sqlite3";
    std::ofstream(path) << "main";
    std::ofstream(path.string() + "-wal") << "wal";
    const auto aside = SqlitePreferencesStore::SetAside(path, "20261223-131500");
    EXPECT_EQ(aside.filename(), "prefs.sqlite3.bad-20261223-131500");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadFile(aside), "main");
    EXPECT_EQ(ReadFile(aside.string() + "-wal"), "wal");
    EXPECT_FALSE(std::filesystem::exists(aside.string() + "-shm"));
}

TEST(SqlitePreferencesStore, AFolderThatCannotHoldTheFileIsAnErrorNamingThePath) {
    TemporaryFolder folder;
    std::ofstream(folder.path() / "not-a-folder") << "file";
    const auto path = folder.path() / "not-a-folder" / "prefs.sqlite3";
    try {
        SqlitePreferencesStore store(path);
        FAIL() << "opened a store inside a file";
    } catch (const PreferencesStoreError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
}

}  // namespace

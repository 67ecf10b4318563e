// The SQLite preferences store: what is written survives reopening, and a file that cannot serve as
// the store is a clear error that leaves the file as it was.

#include "engine/platform/SqlitePreferencesStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "support/EngineSupport.h"

namespace {

using engine::PreferencesStoreError;
using engine::SqlitePreferencesStore;
using testing_support::TemporaryFolder;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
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
    // A missing key reads as an empty string, the same as a stored empty value does below; only
    // HasKey tells the two apart.
    EXPECT_EQ(store.GetString("KEY"), "");
    store.SetString("KEY", "first");
    store.SetString("KEY", "second");
    EXPECT_TRUE(store.HasKey("KEY"));
    EXPECT_EQ(store.GetString("KEY"), "second");
    store.SetString("EMPTY", "");
    EXPECT_TRUE(store.HasKey("EMPTY"));
    EXPECT_EQ(store.GetString("EMPTY"), "");
    store.DeleteKey("KEY");
    // Deleting a key that was never stored must pass without throwing.
    store.DeleteKey("NEVER");
    EXPECT_FALSE(store.HasKey("KEY"));
}

TEST(SqlitePreferencesStore, WritesSurviveReopeningAndKeepEveryByte) {
    TemporaryFolder folder;
    const auto path = folder.path() / "prefs.sqlite3";
    // The zero byte is added as a string of its own, because a literal converted to std::string
    // ends at its first zero. The "tail" after it would be lost if the value were read or written
    // as a C string.
    const std::string text = std::string("{\"name\":\"家紋\"}") + std::string(1, '\0') + "tail" +
                             std::string(300000, 'x');
    {
        // The inner block closes the store before the file is opened again, so the values must
        // come from disk and not from a live connection.
        SqlitePreferencesStore store(path);
        store.SetString("KEY_PAZZLE_PREFS", text);
        // The quote and semicolons would break a statement that had the key pasted into its text,
        // so this key works only if it is passed as data.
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
    // Runs a query and returns the first column of its first row. It uses EXPECT because ASSERT
    // cannot be used in a function that returns a value. The text belongs to the statement, so it
    // is copied before the finalize.
    auto single = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
        std::string value(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return value;
    };
    // Write-ahead logging is recorded in the database file, so this separate connection sees the
    // mode the store chose.
    EXPECT_EQ(single("PRAGMA journal_mode"), "wal");
    // SQLite keeps the text of the CREATE statement, so this comparison covers spacing and case as
    // well as the columns.
    EXPECT_EQ(single("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    EXPECT_EQ(single("SELECT value FROM prefs WHERE key = 'a'"), "b");
    sqlite3_close(db);
}

TEST(SqlitePreferencesStore, AFileThatIsNotADatabaseIsAnErrorNamingItAndIsLeftAlone) {
    TemporaryFolder folder;
    const auto path = folder.path() / "prefs.sqlite3";
    // Not empty on purpose: SQLite takes an empty file for a new database, while these bytes lack
    // its header.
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
    // This replaces all the permissions, leaving the owner read access only. The store above was
    // closed at the end of its block.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    try {
        SqlitePreferencesStore store(path);
        FAIL() << "opened a read-only file for writing";
    } catch (const PreferencesStoreError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("cannot open for writing"), std::string::npos) << message;
        // "not an error" is SQLite's text for a success code. SQLite can open a write-protected
        // file read-only and report success, so a message built from that code would explain
        // nothing.
        EXPECT_EQ(message.find("not an error"), std::string::npos) << message;
        // The contents are sound and only the permission is in the way, so this must not count as
        // damage.
        EXPECT_FALSE(error.damaged());
    }
}

TEST(SqlitePreferencesStore, SettingAsideMovesTheFileWithItsLogs) {
    TemporaryFolder folder;
    const auto path = folder.path() / "prefs.sqlite3";
    // Plain text is enough here, since SetAside is static and the test needs the files only by
    // name.
    std::ofstream(path) << "main";
    std::ofstream(path.string() + "-wal") << "wal";
    const auto aside = SqlitePreferencesStore::SetAside(path, "20261223-131500");
    EXPECT_EQ(aside.filename(), "prefs.sqlite3.bad-20261223-131500");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadFile(aside), "main");
    // SQLite finds a log by adding "-wal" to the database's name, so the log must take the new
    // name in full, suffix included, to stay paired with its file.
    EXPECT_EQ(ReadFile(aside.string() + "-wal"), "wal");
    // No "-shm" file was there to move; that is no error, and none is made up.
    EXPECT_FALSE(std::filesystem::exists(aside.string() + "-shm"));
}

TEST(SqlitePreferencesStore, AFolderThatCannotHoldTheFileIsAnErrorNamingThePath) {
    TemporaryFolder folder;
    std::ofstream(folder.path() / "not-a-folder") << "file";
    // The parent is a regular file, so the database can neither be opened nor created below it.
    const auto path = folder.path() / "not-a-folder" / "prefs.sqlite3";
    try {
        SqlitePreferencesStore store(path);
        FAIL() << "opened a store inside a file";
    } catch (const PreferencesStoreError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
}

// Another program's connection to the same file, for locks and foreign tables.
class OtherConnection {
public:
    explicit OtherConnection(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &m_db); }
    ~OtherConnection() { sqlite3_close(m_db); }
    // A copy would share the handle, and both destructors would close it.
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;
    // Returns SQLite's result code without checking it; a caller that depends on success must
    // compare it itself.
    int Run(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_db = nullptr;
};

TEST(SqlitePreferencesStore, ABatchIsOneTransactionAndALockHeldElsewhereFailsItWithoutWaiting) {
    TemporaryFolder folder;
    const auto path = folder.path() / "prefs.sqlite3";
    SqlitePreferencesStore store(path);
    // A pair without a value deletes its key, and deleting C, which was never stored, does not
    // fail the batch.
    store.Apply({{"A", "1"}, {"B", "2"}, {"C", std::nullopt}});
    EXPECT_EQ(store.GetString("A"), "1");
    EXPECT_EQ(store.GetString("B"), "2");
    store.Apply({{"A", "3"}, {"B", std::nullopt}});
    EXPECT_EQ(store.GetString("A"), "3");
    EXPECT_FALSE(store.HasKey("B"));

    // Another program writing: every write is refused at once, reads still see what was stored.
    OtherConnection other(path);
    // Takes the write lock at once without writing anything. In write-ahead mode readers are not
    // held up by it, which is why the reads below still succeed.
    ASSERT_EQ(other.Run("BEGIN IMMEDIATE"), SQLITE_OK);
    EXPECT_THROW(store.Apply({{"A", "4"}, {"D", "5"}}), PreferencesStoreError);
    EXPECT_THROW(store.SetString("A", "4"), PreferencesStoreError);
    EXPECT_EQ(store.GetString("A"), "3");
    EXPECT_FALSE(store.HasKey("D")) << "nothing of a refused batch is kept";
    ASSERT_EQ(other.Run("COMMIT"), SQLITE_OK);
    // The batch refused above goes through on the same store once the lock is gone, so a refusal
    // leaves the store usable.
    store.Apply({{"A", "4"}, {"D", "5"}});
    EXPECT_EQ(store.GetString("D"), "5");
}

TEST(SqlitePreferencesStore, AStoreThatCannotServeIsTheDamagedKind) {
    struct Case {
        const char* name;
        // Builds the unusable file at the given path before the store is opened on it.
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"a folder in its place", [](const auto& path) { std::filesystem::create_directory(path); }},
        {"a table of other columns", [](const auto& path) { OtherConnection(path).Run("CREATE TABLE prefs(k, v)"); }},
        {"a table without a unique key",
         [](const auto& path) { OtherConnection(path).Run("CREATE TABLE prefs(key TEXT, value TEXT)"); }},
        {"a view", [](const auto& path) { OtherConnection(path).Run("CREATE VIEW prefs AS SELECT 1 AS key, 2 AS value"); }},
        // Statements prepare on these, but writes would fail (or change) for ever.
        {"a third NOT NULL column", [](const auto& path) {
             // The store's rows have only a key and a value, so an insert would leave owner null
             // and be refused.
             OtherConnection(path).Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL, owner TEXT NOT NULL)");
         }},
        {"an INTEGER key", [](const auto& path) {
             // An INTEGER PRIMARY KEY column accepts only whole numbers, so a text key such as
             // "KEY" could not be stored.
             OtherConnection(path).Run("CREATE TABLE prefs(key INTEGER PRIMARY KEY, value TEXT NOT NULL)");
         }},
        {"a CHECK constraint", [](const auto& path) {
             // Short values would pass and any of nine or more characters would fail, so a trial
             // write of a short one would not reveal it.
             OtherConnection(path).Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL CHECK(length(value) < 9))");
         }},
        {"a trigger", [](const auto& path) {
             OtherConnection c(path);
             c.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
             // The table itself has the right definition; only the trigger makes inserts fail, so
             // looking at the columns is not enough.
             c.Run("CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
         }},
        {"an index of its own", [](const auto& path) {
             OtherConnection c(path);
             c.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
             // With this index two keys could not hold the same value, though the table's own
             // definition is the expected one.
             c.Run("CREATE UNIQUE INDEX one_each ON prefs(value)");
         }},
    };
    for (const auto& c : cases) {
        TemporaryFolder folder;
        const auto path = folder.path() / "prefs.sqlite3";
        c.make(path);
        // The folder case has no bytes to compare, so before stays empty and the comparison at the
        // end is skipped for it.
        const std::string before = std::filesystem::is_regular_file(path) ? ReadFile(path) : "";
        try {
            SqlitePreferencesStore store(path);
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "opened " << c.name;
        } catch (const PreferencesStoreError& error) {
            EXPECT_TRUE(error.damaged()) << c.name << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
        }
        if (!before.empty()) {
            EXPECT_EQ(ReadFile(path), before) << c.name << " is left as it was";
        }
    }
}

// The table this store makes opens, however its definition was spaced or cased.
TEST(SqlitePreferencesStore, ItsOwnTableOpensAsItWasMade) {
    TemporaryFolder folder;
    const auto path = folder.path() / "prefs.sqlite3";
    // The temporary connection closes at the end of this statement, before the store opens the
    // file.
    OtherConnection(path).Run("create table prefs (key text primary key,  value text not null)");
    SqlitePreferencesStore store(path);
    store.SetString("A", "1");
    EXPECT_EQ(store.GetString("A"), "1");
}

// Records long enough to lie on pages of their own.
std::vector<std::pair<std::string, std::string>> Records() {
    std::vector<std::pair<std::string, std::string>> records;
    for (const char* key : {"KEY_A", "KEY_B", "KEY_C", "KEY_D"}) {
        // key[4] is the letter after "KEY_", so KEY_A holds 20000 times 'A'. The value can thus be
        // worked out from the key when the records are checked later.
        records.emplace_back(key, std::string(20000, key[4]));
    }
    return records;
}

TEST(SqlitePreferencesStore, ADamagedPageFailsTheOpenAndEveryOtherRecordCanStillBeRead) {
    TemporaryFolder folder;
    const auto path = folder.path() / "prefs.sqlite3";
    {
        SqlitePreferencesStore store(path);
        for (const auto& [key, value] : Records()) {
            store.SetString(key, value);
        }
    }
    {
        OtherConnection other(path);
        // Moves what the log holds into the main file and empties the log. Otherwise the records
        // might not be in the bytes overwritten below, or an intact copy in the log could hide the
        // damage.
        other.Run("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    // Overwrite the middle of the file, where the overflow pages of one record lie, with noise.
    std::string bytes = ReadFile(path);
    const std::size_t at = bytes.find(std::string(2000, 'C'));
    ASSERT_NE(at, std::string::npos);
    // Rounds down to a multiple of 8192: if the run were found at 50000, 50000 % 8192 is 848 and
    // the noise would start at 49152.
    const std::size_t page = at - at % 8192;
    for (std::size_t i = page; i < page + 8192 && i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 7);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    try {
        SqlitePreferencesStore store(path);
        FAIL() << "opened a store with a damaged page";
    } catch (const PreferencesStoreError& error) {
        EXPECT_TRUE(error.damaged()) << error.what();
    }
    // Static, so it works without a store object, which the constructor has just refused to give.
    const auto readable = SqlitePreferencesStore::ReadWhatCanBeRead(path);
    std::vector<std::string> keys;
    for (const auto& [key, value] : readable) {
        keys.push_back(key);
        // A record that is returned must be whole; a value cut short or mixed with noise fails
        // here.
        EXPECT_EQ(value, std::string(20000, key[4])) << key;
    }
    // Only the record under the noise is missing, and the order of the others is compared too.
    EXPECT_EQ(keys, (std::vector<std::string>{"KEY_A", "KEY_B", "KEY_D"}));
    EXPECT_EQ(ReadFile(path), bytes) << "reading changes nothing";
}

TEST(SqlitePreferencesStore, WhatCanBeReadOfAStoreLockedByAnotherProgramIsReadAllTheSame) {
    TemporaryFolder folder;
    const auto path = folder.path() / "prefs.sqlite3";
    {
        OtherConnection other(path);
        // With a rollback journal an exclusive lock shuts out readers as well; in write-ahead mode
        // they could still read, and the test would show nothing.
        other.Run("PRAGMA journal_mode=DELETE");
        other.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        other.Run("INSERT INTO prefs VALUES('KEY_A', 'a')");
    }
    OtherConnection locker(path);
    ASSERT_EQ(locker.Run("BEGIN EXCLUSIVE"), SQLITE_OK);
    // Written but not committed, so KEY_B must not appear in what is read below.
    ASSERT_EQ(locker.Run("INSERT INTO prefs VALUES('KEY_B', 'b')"), SQLITE_OK);
    try {
        SqlitePreferencesStore store(path);
        FAIL() << "opened a store another program holds";
    } catch (const PreferencesStoreError& error) {
        // A lock passes and says nothing about the contents, so the error must not be of the
        // damaged kind.
        EXPECT_FALSE(error.damaged()) << error.what();
    }
    // The lock is still held during this read, and the result is the committed row alone.
    EXPECT_EQ(SqlitePreferencesStore::ReadWhatCanBeRead(path),
              (std::vector<std::pair<std::string, std::string>>{{"KEY_A", "a"}}));
    locker.Run("ROLLBACK");
}

}  // namespace

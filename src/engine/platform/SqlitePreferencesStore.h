#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PreferencesStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preferences store kept in one SQLite database file, table prefs(key, value), in WAL mode.
// Every write is one transaction, so a value that SetString returned with survives a crash or restart.
// A lock another process holds on the file makes a write fail after a few milliseconds instead of
// waiting for it, so a frame is never held up by it.
class SqlitePreferencesStore final : public PreferencesStore {
public:
    // How long opening waits for another process's lock; reads and writes wait kBusyMilliseconds.
    static constexpr int kOpenBusyMilliseconds = 200;
    static constexpr int kBusyMilliseconds = 4;

    // Opens (or creates) the database at path; throws PreferencesStoreError naming the path when the
    // file cannot be opened or is not a preferences database (damaged(): a file SQLite cannot read,
    // one whose pages fail the quick check, a table prefs of another shape, a folder in its place).
    // An existing file is never replaced.
    explicit SqlitePreferencesStore(std::filesystem::path path, int openBusyMilliseconds = kOpenBusyMilliseconds);
    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    bool HasKey(std::string_view key) override;
    std::string GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    // One transaction for all the changes.
    void Apply(const std::vector<PreferencesChange>& changes) override;

    const std::filesystem::path& Path() const { return m_path; }

    // Every key and value that can still be read from the database at path, opened read-only (and,
    // when even that fails, as a file that nothing changes, without its log): rows on a damaged page
    // are left out one by one. Nothing when no row can be read. Never changes the files.
    static std::vector<std::pair<std::string, std::string>> ReadWhatCanBeRead(const std::filesystem::path& path);

    // Whether the database at path opens as this store without anything being changed or mended: a
    // database with the store's own table whose pages pass the quick check, opened read-only. why,
    // when given, says what is not so.
    static bool IsSound(const std::filesystem::path& path, std::string* why = nullptr);

    // Writes a new database at path holding rows and nothing else, whole and synced, without a log
    // beside it: a file that can be renamed into place. What stood at path before is replaced; on a
    // failure nothing is left there and PreferencesStoreError is thrown.
    static void WriteFresh(const std::filesystem::path& path, const std::vector<std::pair<std::string, std::string>>& rows);

    // Moves the database at path, with its write-ahead log and index, to path + ".bad-" + stamp
    // (and "-wal", "-shm" after that); returns the new name. Throws std::filesystem errors.
    static std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view stamp);

private:
    // Throws the error of what failed; damaged also when SQLite's own code does not say so.
    [[noreturn]] void Fail(std::string_view what, bool damaged = false) const;
    void CheckPages();
    bool HasTable();
    void PrepareStatements();
    void Execute(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);
    void Step(sqlite3_stmt* statement, std::string_view what);
    void Write(const PreferencesChange& change);

    std::filesystem::path m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
};

}  // namespace engine

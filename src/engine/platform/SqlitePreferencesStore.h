#pragma once

#include <filesystem>

#include "engine/platform/PreferencesStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preferences store kept in one SQLite database file, table prefs(key, value), in WAL mode.
// Every write is one transaction, so a value that SetString returned with survives a crash or restart.
class SqlitePreferencesStore final : public PreferencesStore {
public:
    // Opens (or creates) the database at path; throws PreferencesStoreError naming the path when the
    // file cannot be opened or is not a preferences database. An existing file is never replaced.
    explicit SqlitePreferencesStore(std::filesystem::path path);
    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    bool HasKey(std::string_view key) override;
    std::string GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;

    const std::filesystem::path& Path() const { return m_path; }

    // Moves the database at path, with its write-ahead log and index, to path + ".bad-" + stamp
    // (and "-wal", "-shm" after that); returns the new name. Throws std::filesystem errors.
    static std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view stamp);

private:
    [[noreturn]] void Fail(std::string_view what) const;
    void Execute(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);
    void Step(sqlite3_stmt* statement, std::string_view what);

    std::filesystem::path m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
};

}  // namespace engine

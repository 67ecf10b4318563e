#include "engine/platform/SqlitePreferencesStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/StorageSync.h"

namespace engine {

namespace {

// Resets a prepared statement when the call that used it ends, however it ends.
class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt* statement) : m_statement(statement) {}
    ~StatementReset() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt* m_statement;
};

// The text stays valid until the statement is reset, so SQLite need not copy it.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// True for a file SQLite may open: none yet, an empty one, or one that starts as a database does.
// SQLite itself would delete the write-ahead log of a file it cannot read when it closes it.
bool HasDatabaseHeader(const std::filesystem::path& path) {
    static constexpr char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return true;
    }
    char start[sizeof kHeader] = {};
    in.read(start, sizeof start);
    return in.gcount() == 0 || (in.gcount() == sizeof start && std::equal(start, start + sizeof start, kHeader));
}


constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)";

// The first column of the first row of sql, or nothing when it has no row or cannot be read.
std::optional<std::string> FirstText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> text;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        text = column != nullptr ? column : "";
    }
    sqlite3_finalize(statement);
    return text;
}

// The text of a table's definition without case or spaces, to compare with the one this store makes.
std::string Plain(std::string_view sql) {
    std::string plain;
    for (const char c : sql) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return plain;
}

// Why the table prefs in db is not the one this store makes, or nothing when it is: another shape
// (a third column, another key, constraints), a view, or triggers or indexes of its own would refuse
// or change the store's writes.
std::optional<std::string> ForeignTable(sqlite3* db) {
    const auto type = FirstText(db, "SELECT type FROM sqlite_master WHERE name = 'prefs'");
    if (type && *type != "table") {
        return "it is a " + *type;
    }
    const auto sql = FirstText(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (!sql || Plain(*sql) != Plain(kCreateTable)) {
        return "its columns are " + Log::Quoted(sql.value_or(""));
    }
    const auto others = FirstText(db, "SELECT name FROM sqlite_master WHERE tbl_name = 'prefs' AND "
                                      "(type = 'trigger' OR (type = 'index' AND sql IS NOT NULL))");
    if (others) {
        return "it has triggers or indexes of its own (" + *others + ")";
    }
    return std::nullopt;
}

}  // namespace

SqlitePreferencesStore::SqlitePreferencesStore(std::filesystem::path path, int openBusyMilliseconds)
    : m_path(std::move(path)) {
    std::error_code ignored;
    if (std::filesystem::is_directory(m_path, ignored)) {
        throw PreferencesStoreError("preferences store " + m_path.string() + ": cannot open: it is a folder", true);
    }
    if (!HasDatabaseHeader(m_path)) {
        throw PreferencesStoreError("preferences store " + m_path.string() + ": cannot open: file is not a database",
                                    true);
    }
    const int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
        if (rc != SQLITE_OK) {
            Fail("cannot open");
        }
        if (sqlite3_db_readonly(m_db, "main") == 1) {
            Fail("cannot open for writing");
        }
        sqlite3_busy_timeout(m_db, openBusyMilliseconds);
        // Reading the schema first makes a file that is not a database fail here, before anything is written.
        Execute("SELECT count(*) FROM sqlite_master");
        // A damaged page would otherwise fail some later read in the middle of play.
        CheckPages();
        // A table prefs of another shape (other columns, no unique key, a view) fails to prepare,
        // before anything in the file is changed.
        const bool made = HasTable();
        if (made) {
            if (const auto foreign = ForeignTable(m_db)) {
                throw PreferencesStoreError("preferences store " + m_path.string() +
                                                ": cannot open: its table prefs is not this game's: " + *foreign,
                                            true);
            }
            PrepareStatements();
        }
        // A new file gets 8 KiB pages: a long in-progress record then spans half as many pages, and each
        // write appends half as many frames to the log. An existing file keeps the size it was made with.
        Execute("PRAGMA page_size=8192");
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
        if (!made) {
            Execute(kCreateTable);
            PrepareStatements();
        }
        sqlite3_busy_timeout(m_db, kBusyMilliseconds);
    } catch (...) {
        sqlite3_finalize(m_select);
        sqlite3_finalize(m_upsert);
        sqlite3_finalize(m_delete);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw;
    }
}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    sqlite3_finalize(m_select);
    sqlite3_finalize(m_upsert);
    sqlite3_finalize(m_delete);
    if (m_db != nullptr) {
        // What was written is made durable by syncing the write-ahead log alone (a millisecond),
        // not by copying it into the database at close (tens of them): the log stays beside the
        // file, is read back on the next open and is copied in as it grows.
        const std::string log = m_path.string() + "-wal";
        if (const int fd = open(log.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            if (fdatasync(fd) == 0) {
                sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            }
            close(fd);
        }
    }
    sqlite3_close(m_db);
}

void SqlitePreferencesStore::Fail(std::string_view what, bool damaged) const {
    std::string message = "preferences store " + m_path.string() + ": " + std::string(what);
    // SQLite's own text only when it has something to say ("not an error" says nothing).
    if (m_db != nullptr && sqlite3_errcode(m_db) != SQLITE_OK) {
        message += ": ";
        message += sqlite3_errmsg(m_db);
        const int code = sqlite3_errcode(m_db) & 0xff;
        // A constraint this store never makes is another program's table: not ours to write.
        damaged = damaged || code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_CONSTRAINT;
    }
    throw PreferencesStoreError(message, damaged);
}

bool SqlitePreferencesStore::IsSound(const std::filesystem::path& path, std::string* why) {
    const auto unsound = [why](std::string reason) {
        if (why != nullptr) {
            *why = std::move(reason);
        }
        return false;
    };
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return unsound("it is not a file");
    }
    if (!HasDatabaseHeader(path)) {
        return unsound("it is not a database");
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const std::string message = db != nullptr ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return unsound(message);
    }
    sqlite3_busy_timeout(db, kOpenBusyMilliseconds);
    std::string reason;
    const auto check = FirstText(db, "PRAGMA quick_check");
    if (!check) {
        reason = sqlite3_errmsg(db);
    } else if (*check != "ok") {
        reason = "damaged pages " + Log::Quoted(*check);
    } else if (!FirstText(db, "SELECT 1 FROM sqlite_master WHERE name = 'prefs'")) {
        reason = "it has no table prefs";
    } else if (const auto foreign = ForeignTable(db)) {
        reason = "its table prefs is not this game's: " + *foreign;
    }
    sqlite3_close(db);
    return reason.empty() || unsound(reason);
}

void SqlitePreferencesStore::WriteFresh(const std::filesystem::path& path,
                                        const std::vector<std::pair<std::string, std::string>>& rows) {
    const auto removeAll = [&path] {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            std::filesystem::remove(path.string() + suffix, ignored);
        }
    };
    removeAll();
    try {
        std::vector<PreferencesChange> changes;
        changes.reserve(rows.size());
        for (const auto& [key, value] : rows) {
            changes.push_back({key, value});
        }
        SqlitePreferencesStore fresh(path);
        fresh.Apply(changes);
        // Back to a rollback journal: the log is copied in and removed, and the file stands alone.
        fresh.Execute("PRAGMA journal_mode=DELETE");
    } catch (...) {
        removeAll();
        throw;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && fsync(fd) == 0;
    if (fd >= 0) {
        close(fd);
    }
    if (!synced) {
        removeAll();
        throw PreferencesStoreError("preferences store " + path.string() + ": cannot sync the fresh store");
    }
}

std::filesystem::path SqlitePreferencesStore::SetAside(const std::filesystem::path& path, std::string_view stamp) {
    const std::filesystem::path aside = path.string() + ".bad-" + std::string(stamp);
    // The write-ahead log and its index go with the file, named as SQLite names them, so the three
    // still open together.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = path.string() + suffix;
        std::error_code error;
        if (std::filesystem::exists(from, error)) {
            std::filesystem::rename(from, aside.string() + suffix);
        }
    }
    return aside;
}

void SqlitePreferencesStore::Execute(const char* sql) {
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("cannot open");
    }
}

sqlite3_stmt* SqlitePreferencesStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        // The schema was read, so a plain error here is a table that is not ours.
        Fail("cannot open: the table prefs is not a preferences table", (sqlite3_errcode(m_db) & 0xff) == SQLITE_ERROR);
    }
    return statement;
}

bool SqlitePreferencesStore::HasTable() {
    sqlite3_stmt* query = Prepare("SELECT 1 FROM sqlite_master WHERE name = 'prefs'");
    const int rc = sqlite3_step(query);
    sqlite3_finalize(query);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Fail("cannot open");
    }
    return rc == SQLITE_ROW;
}

void SqlitePreferencesStore::PrepareStatements() {
    m_select = Prepare("SELECT value FROM prefs WHERE key = ?1");
    m_upsert =
        Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    m_delete = Prepare("DELETE FROM prefs WHERE key = ?1");
}

void SqlitePreferencesStore::CheckPages() {
    const auto check = FirstText(m_db, "PRAGMA quick_check");
    if (!check) {
        Fail("cannot open");
    }
    if (*check != "ok") {
        throw PreferencesStoreError(
            "preferences store " + m_path.string() + ": cannot open: damaged pages " + Log::Quoted(*check), true);
    }
}

void SqlitePreferencesStore::Step(sqlite3_stmt* statement, std::string_view what) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        Fail(what);
    }
}

bool SqlitePreferencesStore::HasKey(std::string_view key) {
    StatementReset reset(m_select);
    BindText(m_select, 1, key);
    const int rc = sqlite3_step(m_select);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Fail("cannot read");
    }
    return rc == SQLITE_ROW;
}

std::string SqlitePreferencesStore::GetString(std::string_view key) {
    StatementReset reset(m_select);
    BindText(m_select, 1, key);
    const int rc = sqlite3_step(m_select);
    if (rc == SQLITE_DONE) {
        return {};
    }
    if (rc != SQLITE_ROW) {
        Fail("cannot read");
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_select, 0));
    const int length = sqlite3_column_bytes(m_select, 0);
    return text == nullptr ? std::string() : std::string(text, static_cast<size_t>(length));
}

void SqlitePreferencesStore::SetString(std::string_view key, std::string_view value) {
    // A single statement outside an explicit transaction is committed as one transaction.
    StatementReset reset(m_upsert);
    BindText(m_upsert, 1, key);
    BindText(m_upsert, 2, value);
    Step(m_upsert, "cannot write");
    StorageSync::Committed({{std::string(key), std::string(value)}});
}

void SqlitePreferencesStore::DeleteKey(std::string_view key) {
    StatementReset reset(m_delete);
    BindText(m_delete, 1, key);
    Step(m_delete, "cannot write");
    StorageSync::Committed({{std::string(key), std::nullopt}});
}

void SqlitePreferencesStore::Write(const PreferencesChange& change) {
    sqlite3_stmt* statement = change.value ? m_upsert : m_delete;
    StatementReset reset(statement);
    BindText(statement, 1, change.key);
    if (change.value) {
        BindText(statement, 2, *change.value);
    }
    Step(statement, "cannot write");
}

void SqlitePreferencesStore::Apply(const std::vector<PreferencesChange>& changes) {
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("cannot write");
    }
    try {
        for (const PreferencesChange& change : changes) {
            Write(change);
        }
        if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail("cannot write");
        }
    } catch (...) {
        // Nothing of the batch stays; a failed COMMIT may already have rolled back by itself.
        if (sqlite3_get_autocommit(m_db) == 0) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
    StorageSync::Committed(changes);
}

namespace {

// A file: address of path for SQLite, with the characters an address gives a meaning escaped.
std::string FileAddress(const std::filesystem::path& path, const char* query) {
    std::string address = "file:";
    for (const char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            address += '%';
            address += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            address += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            address += c;
        }
    }
    return address + query;
}

// The texts of the first column of each row a query gives, until the first error.
std::vector<std::string> Column(sqlite3* db, const char* sql) {
    std::vector<std::string> texts;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) {
                texts.emplace_back(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
            }
        }
    }
    sqlite3_finalize(statement);
    return texts;
}

// The value of key, by the key's index or else by a scan of the table.
std::optional<std::string> ValueOf(sqlite3* db, const std::string& key) {
    for (const char* sql :
         {"SELECT value FROM prefs WHERE key = ?1", "SELECT value FROM prefs NOT INDEXED WHERE key = ?1"}) {
        sqlite3_stmt* statement = nullptr;
        std::optional<std::string> value;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            BindText(statement, 1, key);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) {
                    value.emplace(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
                }
            }
        }
        sqlite3_finalize(statement);
        if (value) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> SqlitePreferencesStore::ReadWhatCanBeRead(
    const std::filesystem::path& path) {
    std::vector<std::pair<std::string, std::string>> rows;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored) || !HasDatabaseHeader(path)) {
        return rows;
    }
    // Read-only, with its log; then, where that cannot even start (a folder it may not write its
    // index in, a lock that never goes), the main file alone.
    for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(FileAddress(path, query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
            SQLITE_OK) {
            sqlite3_busy_timeout(db, kBusyMilliseconds);
            // Keys from the key's index and from the table, so a damaged page of one still leaves the other.
            std::vector<std::string> keys = Column(db, "SELECT key FROM prefs");
            for (std::string& key : Column(db, "SELECT key FROM prefs NOT INDEXED")) {
                keys.push_back(std::move(key));
            }
            std::sort(keys.begin(), keys.end());
            keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
            for (const std::string& key : keys) {
                if (auto value = ValueOf(db, key)) {
                    rows.emplace_back(key, std::move(*value));
                }
            }
        }
        sqlite3_close(db);
        if (!rows.empty()) {
            break;
        }
    }
    return rows;
}

}  // namespace engine

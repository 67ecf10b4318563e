#include "frame/AppSetup.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

#include "const/CO.h"
#include "engine/core/Log.h"
#include "engine/platform/BufferedPreferencesStore.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LocalTime.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ReopeningPreferencesStore.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "engine/platform/StorageSync.h"
#include "engine/platform/StoredRecords.h"
#include "engine/render/Fonts.h"
#include "engine/res/FileResources.h"
#include "shell/Localize.h"
#include "shell/NoticeBanner.h"

#ifndef KENMORA_ASSETS_DIR
#error "KENMORA_ASSETS_DIR must be set by the build"
#endif

#ifndef KENMORA_INSTALLED_ASSETS
// Relative to the folder that holds the program, not to the working directory.
#define KENMORA_INSTALLED_ASSETS "../share/kenmora"
#endif

// The environment variable wins and is taken unchecked, though an empty one counts as unset. Next
// comes the installed folder, and last the folder fixed at build time.
std::filesystem::path AppSetup::AssetsFolder() {
    if (const char* assets = std::getenv("KENMORA_ASSETS_DIR"); assets != nullptr && *assets != '\0') {
        return assets;
    }
    if (auto installed = InstalledAssetsFolder()) {
        return *installed;
    }
    return KENMORA_ASSETS_DIR;
}

std::filesystem::path AppSetup::StoreFileOf(const std::filesystem::path& folder) { return folder / "prefs.sqlite3"; }

std::optional<std::filesystem::path> AppSetup::InstalledAssetsFolder() {
    std::error_code error;
    // This link exists on Linux. Where it cannot be read, error is set and the caller falls back
    // to the build's folder.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) {
        return std::nullopt;
    }
    // Folds the dots by text alone: /usr/bin/../share becomes /usr/share.
    const std::filesystem::path assets = (program.parent_path() / KENMORA_INSTALLED_ASSETS).lexically_normal();
    // The presence of this file tells a real installation from a program run elsewhere, such as
    // from its build folder.
    if (!std::filesystem::is_regular_file(assets / "levels" / "master.json", error)) {
        return std::nullopt;
    }
    return assets;
}

namespace {

// The same buffered store that Preferences holds, kept here so that it can be flushed and released
// at the end. It is null before InstallPreferences and after ClosePreferences.
std::shared_ptr<engine::BufferedPreferencesStore>& InstalledStore() {
    static std::shared_ptr<engine::BufferedPreferencesStore> store;
    return store;
}

// The local time as "YYYYMMDD-HHMMSS", for the name of a file set aside.
std::string FileStamp() {
    const std::tm local = engine::LocalTime::ToLocal(engine::Clock::Current().Now());
    char stamp[32];
    // std::tm counts years from 1900 and months from 0, hence the two additions.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return stamp;
}

}  // namespace

namespace {

std::vector<engine::PreferencesChange> AsChanges(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::vector<engine::PreferencesChange> changes;
    changes.reserve(rows.size());
    for (const auto& [key, value] : rows) {
        changes.push_back({key, value});
    }
    return changes;
}

// Whether the store of this run started without being able to write; its first refused write was
// told to the player then.
bool& StartedUnwritable() {
    // Raised by Unwritable, cleared by InstallPreferences before opening, and used up by the first
    // failure report.
    static bool unwritable = false;
    return unwritable;
}

// A store that reads rows and is opened for writing, by open, as soon as it can be.
std::shared_ptr<engine::PreferencesStore> Unwritable(const std::vector<std::pair<std::string, std::string>>& rows,
                                                     engine::ReopeningPreferencesStore::Opener open) {
    StartedUnwritable() = true;
    NoticeBanner::Post(std::string(CO::MSG_SAVE_FAILED));
    return std::make_shared<engine::ReopeningPreferencesStore>(rows, std::move(open));
}

// A store that reads rows and opens file for writing as soon as it can.
std::shared_ptr<engine::PreferencesStore> Unwritable(const std::filesystem::path& file,
                                                     const std::vector<std::pair<std::string, std::string>>& rows) {
    return Unwritable(rows, [file] {
        try {
            engine::DataFolder::Ensure(file.parent_path());
        } catch (const std::runtime_error& error) {
            throw engine::PreferencesStoreError(error.what());
        }
        return std::make_shared<engine::SqlitePreferencesStore>(file, engine::SqlitePreferencesStore::kBusyMilliseconds);
    });
}

// Puts a fresh store holding rows in the place of the damaged one at file: written and synced under
// a temporary name first, and only then is the damaged store moved aside and the fresh one renamed
// into its place. Throws PreferencesStoreError, with the damaged store still where it was, when
// that cannot be done.
std::shared_ptr<engine::PreferencesStore> SwapInFresh(const std::filesystem::path& file,
                                                      const std::vector<std::pair<std::string, std::string>>& rows,
                                                      const std::string& problem) {
    const std::filesystem::path fresh = file.string() + ".fresh";
    engine::SqlitePreferencesStore::WriteFresh(fresh, rows);
    std::filesystem::path aside;
    try {
        aside = engine::SqlitePreferencesStore::SetAside(file, FileStamp());
    } catch (const std::filesystem::filesystem_error& error) {
        std::filesystem::remove(fresh);
        throw engine::PreferencesStoreError("it cannot be moved aside (" + error.code().message() + ")");
    }
    std::error_code renamed;
    std::filesystem::rename(fresh, file, renamed);
    if (renamed) {
        std::error_code ignored;
        std::filesystem::rename(aside, file, ignored);
        std::filesystem::remove(fresh, ignored);
        throw engine::PreferencesStoreError("the fresh store cannot take its place (" + renamed.message() + ")");
    }
    // The rename itself is made durable with its folder.
    if (const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    auto store = std::make_shared<engine::SqlitePreferencesStore>(file);
    engine::Log::Error(problem + "; moved it aside as " + aside.filename().string() + " and started a fresh store with the " +
                       std::to_string(rows.size()) + " records that could be read");
    NoticeBanner::Post(std::string(CO::MSG_STORE_RESET));
    return store;
}

// A fresh store in place of the damaged one at file, with what could be read of it; while none can
// be written, the damaged store stays where it is and the game plays on from what was read.
std::shared_ptr<engine::PreferencesStore> Salvage(const std::filesystem::path& file, const std::string& problem) {
    const auto rows = engine::SqlitePreferencesStore::ReadWhatCanBeRead(file);
    try {
        return SwapInFresh(file, rows, problem);
    } catch (const engine::PreferencesStoreError& error) {
        engine::Log::Error(problem + "; a fresh store cannot be made (" + error.what() +
                           "), so it stays where it is; playing on with the " + std::to_string(rows.size()) +
                           " records that could be read, and saving as soon as a fresh store can be made");
        return Unwritable(rows, [file, rows, problem] { return SwapInFresh(file, rows, problem); });
    }
}

// The game's store file: a write it refuses as not this game's (a constraint or trigger another
// program added to the table while the game ran) mends the store as a start does, and is made
// again on the fresh one, instead of failing for ever.
class MendingStore final : public engine::PreferencesStore {
public:
    MendingStore(std::filesystem::path file, std::shared_ptr<engine::PreferencesStore> opened)
        : m_file(std::move(file)), m_store(std::move(opened)) {}

    bool HasKey(std::string_view key) override { return m_store->HasKey(key); }
    std::string GetString(std::string_view key) override { return m_store->GetString(key); }
    void SetString(std::string_view key, std::string_view value) override {
        Write([&](engine::PreferencesStore& store) { store.SetString(key, value); });
    }
    void DeleteKey(std::string_view key) override {
        Write([&](engine::PreferencesStore& store) { store.DeleteKey(key); });
    }
    void Apply(const std::vector<engine::PreferencesChange>& changes) override {
        Write([&](engine::PreferencesStore& store) { store.Apply(changes); });
    }

private:
    template <class F>
    void Write(F&& write) {
        try {
            write(*m_store);
        } catch (const engine::PreferencesStoreError& error) {
            if (!error.damaged()) {
                throw;
            }
            m_store.reset();  // closed before its file is moved aside
            m_store = Salvage(m_file, error.what());
            write(*m_store);
        }
    }

    std::filesystem::path m_file;
    std::shared_ptr<engine::PreferencesStore> m_store;
};

}  // namespace

std::shared_ptr<engine::PreferencesStore> AppSetup::OpenStore(const std::filesystem::path& file) {
    try {
        return std::make_shared<MendingStore>(file, std::make_shared<engine::SqlitePreferencesStore>(file));
    } catch (const engine::PreferencesStoreError& error) {
        if (error.damaged()) {
            return Salvage(file, error.what());
        }
        const auto rows = engine::SqlitePreferencesStore::ReadWhatCanBeRead(file);
        engine::Log::Error(std::string(error.what()) + "; playing on with the " + std::to_string(rows.size()) +
                           " records that could be read, and saving again as soon as it can be written");
        return Unwritable(file, rows);
    }
}

std::filesystem::path AppSetup::DataFolderOf(const std::string& dataDir) {
    // An empty argument selects the default data folder.
    return dataDir.empty() ? engine::DataFolder::Resolve() : std::filesystem::path(dataDir);
}

void AppSetup::InstallPreferences(const std::filesystem::path& folder) {
    // A page whose storage fails to keep the files says so as a refused write does.
    engine::StorageSync::SetFailureListener([] {
        engine::Log::Error("storage: the browser's storage did not keep the saved game; trying again");
        NoticeBanner::Post(std::string(CO::MSG_SAVE_FAILED));
    });
    StartedUnwritable() = false;
    engine::DataFolder::Use(folder);
    std::shared_ptr<engine::PreferencesStore> opened;
    try {
        engine::DataFolder::Ensure(folder);
        opened = OpenStore(StoreFileOf(folder));
    } catch (const std::runtime_error& error) {
        engine::Log::Error(std::string(error.what()) + "; playing on without saving, and saving as soon as it can be made");
        opened = Unwritable(StoreFileOf(folder), {});
    }
    auto store = std::make_shared<engine::BufferedPreferencesStore>(opened);
    store->SetFailureListener([](const std::string&) {
        // A store that could not be written from the start told the player so then.
        if (std::exchange(StartedUnwritable(), false)) {
            return;
        }
        NoticeBanner::Post(std::string(CO::MSG_SAVE_FAILED));
    });
    InstalledStore() = store;
    engine::Preferences::Install(store);
    // Changes a page committed but could not write back to its files before it went.
    if (const auto pending = engine::StorageSync::Pending(); !pending.empty()) {
        store->Apply(pending);
    }
    // Progress or a place that had to be set aside or mended is told once a run: a player who
    // finds points and crests reset must know why, and that a copy is kept.
    engine::StoredRecords::SetDamageListener([told = false](std::string_view key) mutable {
        if ((key == CO::KEY_PROGRESS_PREFS || key == CO::KEY_POSITION_PREFS) && !std::exchange(told, true)) {
            NoticeBanner::Post(std::string(CO::MSG_PROGRESS_DAMAGED));
        }
    });
}

bool AppSetup::InstallStoreForReminders(const std::filesystem::path& folder) {
    const std::filesystem::path file = StoreFileOf(folder);
    std::string why;
    if (!engine::SqlitePreferencesStore::IsSound(file, &why)) {
        engine::Log::Error("reminders: the saved game " + file.string() + " is left for the game to mend (" + why + ")");
        return false;
    }
    try {
        engine::Preferences::Install(std::make_shared<engine::SqlitePreferencesStore>(file));
        return true;
    } catch (const engine::PreferencesStoreError& error) {
        engine::Log::Error(std::string("reminders: ") + error.what());
        return false;
    }
}

bool AppSetup::FlushPreferences() {
    const auto& store = InstalledStore();
    // Without a store there is nothing to lose, which counts as saved.
    if (!store || store->Flush()) {
        return true;
    }
    engine::Log::Error("preferences: some records could not be saved before quitting");
    return false;
}

bool AppSetup::ClosePreferences() {
    // Flushed while the store is still installed; once the reference is dropped, a flush would
    // find no store and report success.
    const bool saved = FlushPreferences();
    engine::Preferences::Install(nullptr);
    InstalledStore().reset();
    return saved;
}

void AppSetup::InstallResources(const std::filesystem::path& assets, engine::ImageDecoder decode) {
    auto resources = std::make_shared<engine::FileResources>(assets, std::move(decode));
    engine::Resources::Install(resources);
    for (const auto& [language, file] : {std::pair{"ja", Localize::kJapaneseFont}, {"en", Localize::kEnglishFont},
                                         {"zh", Localize::kChineseFont}, {"ko", Localize::kKoreanFont}}) {
        // A page has only its player's language's font; a language without one is written with another.
        if (const std::string path = resources->FilePath(file); std::filesystem::exists(path)) {
            engine::Fonts::SetLanguageFont(language, path);
        }
    }
}

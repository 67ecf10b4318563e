// The game as a process on a data folder: a second game on the same folder says so and goes
// without writing; a headless run asked to stop saves and quits as a window does; delivering
// reminders where no game was ever played makes nothing; a puzzle killed in the middle of its
// moves resumes as its stored history says.

#include <gtest/gtest.h>

#include <set>

#include <regex>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "const/CO.h"
#include "engine/platform/AppVersion.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "model/BoardState.h"
#include "records/StateIO.h"
#include "support/EngineSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game started headless on folder, its standard error in a file of the folder.
class Game {
public:
    Game(const fs::path& folder, long frames, const std::string& errors, const std::vector<std::string>& extra = {})
        : m_errors(folder / errors) {
        std::vector<std::string> arguments{KENMORA_BINARY, "--headless", "--size", "320x180", "--data-dir",
                                           folder.string(), "--frames", std::to_string(frames)};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (const auto& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, m_errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Game() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            Wait();
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Waits for the game to end (at most the given time); its exit status, or -1 when it ran on.
    int Wait(std::chrono::seconds most = std::chrono::seconds(60)) {
        const auto until = std::chrono::steady_clock::now() + most;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    std::string Errors() const {
        std::ifstream in(m_errors);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Waits until the game has printed text on standard error.
    bool WaitFor(const std::string& text) const {
        for (int i = 0; i < 3000; ++i) {
            if (Errors().find(text) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void Signal(int signal) const { kill(m_pid, signal); }

private:
    fs::path m_errors;
    pid_t m_pid = -1;
};

TEST(GameProcess, ASecondGameOnTheSameFolderSaysSoAndWritesNothing) {
    testing_support::TemporaryFolder folder;
    Game first(folder.path(), 1'000'000, "first.txt");
    ASSERT_TRUE(first.WaitFor("scene: TitleScene")) << first.Errors();
    const auto before = fs::last_write_time(folder.path() / "prefs.sqlite3");
    Game second(folder.path(), 10, "second.txt");
    EXPECT_EQ(second.Wait(), 0);
    EXPECT_NE(second.Errors().find("Kenmora is already running"), std::string::npos) << second.Errors();
    EXPECT_EQ(second.Errors().find("scene:"), std::string::npos) << "it never started a scene";
    EXPECT_EQ(fs::last_write_time(folder.path() / "prefs.sqlite3"), before);
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
    // Once the first has gone, a game starts there again.
    Game third(folder.path(), 10, "third.txt");
    EXPECT_EQ(third.Wait(), 0);
    EXPECT_NE(third.Errors().find("scene: TitleScene"), std::string::npos) << third.Errors();
}

TEST(GameProcess, AHeadlessRunAskedToStopSavesAndQuits) {
    for (const int signal : {SIGTERM, SIGINT}) {
        testing_support::TemporaryFolder folder;
        Game game(folder.path(), 1'000'000, "errors.txt");
        ASSERT_TRUE(game.WaitFor("scene: TitleScene")) << game.Errors();
        game.Signal(signal);
        EXPECT_EQ(game.Wait(std::chrono::seconds(10)), 0) << "signal " << signal << ": " << game.Errors();
        const auto rows = engine::SqlitePreferencesStore::ReadWhatCanBeRead(folder.path() / "prefs.sqlite3");
        bool placeSaved = false;
        for (const auto& [key, value] : rows) {
            placeSaved = placeSaved || key == "KEY_POSITION_PREFS" || key == "KEY_DAILYBONUS_PREFS";
        }
        EXPECT_TRUE(placeSaved);
    }
}

TEST(GameProcess, VersionPrintsTheVersionAndExitsZero) {
    const std::string command = std::string("\"") + KENMORA_BINARY + "\" --version";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    char text[128] = {};
    const std::size_t read = std::fread(text, 1, sizeof text - 1, out);
    EXPECT_EQ(pclose(out), 0);
    EXPECT_EQ(std::string(text, read), "kenmora " + engine::AppVersion::Text() + "\n");
}

// --help and the manual page name the same options, and both say what the exit status means.
TEST(GameProcess, HelpAndTheManualPageListTheSameOptionsAndTheExitStatus) {
    const std::string command = std::string("\"") + KENMORA_BINARY + "\" --help";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string help;
    char buffer[512];
    for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;) {
        help.append(buffer, got);
    }
    EXPECT_EQ(pclose(out), 0);
    std::ifstream manual(KENMORA_SOURCE_DIR "/data/kenmora.6");
    std::string page((std::istreambuf_iterator<char>(manual)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(page.empty());
    const auto options = [](std::string text) {
        // The manual page writes a dash as "\-".
        for (std::size_t at = 0; (at = text.find("\\-", at)) != std::string::npos;) {
            text.erase(at, 1);
        }
        std::set<std::string> found;
        const std::regex option("--[a-z][a-z-]*[a-z]");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it) {
            found.insert(it->str());
        }
        return found;
    };
    // The page's synopsis and options; its other sections quote other programs' options.
    const std::size_t synopsis = page.find(".SH SYNOPSIS");
    const std::string listed = page.substr(synopsis, page.find(".SH EXIT STATUS") - synopsis);
    EXPECT_EQ(options(help), options(listed));
    EXPECT_GE(options(help).size(), 14u);
    EXPECT_NE(help.find("Exit status"), std::string::npos);
    EXPECT_NE(page.find(".SH EXIT STATUS"), std::string::npos);
}

// The package's user timer delivers reminders every hour for every user, played or not.
TEST(GameProcess, DeliveringRemindersWhereNoGameWasPlayedMakesNothing) {
    testing_support::TemporaryFolder folder;
    const fs::path data = folder.path() / "never-played";
    const std::string command =
        std::string("\"") + KENMORA_BINARY + "\" --deliver-reminders --data-dir \"" + data.string() + "\" > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_FALSE(fs::exists(data));
    // After a game, the store is there and the delivery reads it.
    fs::create_directory(data);
    Game game(data, 10, "errors.txt");
    ASSERT_EQ(game.Wait(), 0);
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::exists(data / "prefs.sqlite3"));
}

// The timer may find the store damaged before the game does: it leaves it as it is (no copy set
// aside, no fresh store), so that the game's next start mends it and tells the player.
TEST(GameProcess, DeliveringRemindersLeavesADamagedStoreToTheGame) {
    testing_support::TemporaryFolder folder;
    const fs::path data = folder.path() / "data";
    fs::create_directory(data);
    const fs::path store = data / "prefs.sqlite3";
    const std::string damaged = std::string("SQLite format 3") + '\0' + std::string(5000, 'x');
    std::ofstream(store, std::ios::binary) << damaged;
    const std::string command = std::string("\"") + KENMORA_BINARY + "\" --deliver-reminders --data-dir \"" +
                                data.string() + "\" > /dev/null 2>\"" + (folder.path() / "timer.txt").string() + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(store, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), damaged);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(data)) {
        ++files;
    }
    EXPECT_EQ(files, 1) << "nothing set aside, nothing made";
    std::ifstream timer(folder.path() / "timer.txt");
    const std::string said((std::istreambuf_iterator<char>(timer)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find("left for the game to mend"), std::string::npos) << said;
    Game game(data, 10, "errors.txt");
    ASSERT_EQ(game.Wait(), 0);
    EXPECT_NE(game.Errors().find("moved it aside"), std::string::npos) << game.Errors();
}

// Killed at a different moment each time, on one folder, a puzzle played by keys (fills, crosses,
// undos) leaves a record whose history, taken back to its start, empties the grid, whose box count
// is its boxes', and which the next start resumes exactly.
TEST(GameProcess, APuzzleKilledInTheMiddleOfItsMovesResumesAsItsHistorySays) {
    testing_support::TemporaryFolder folder;
    engine::SqlitePreferencesStore(folder.path() / "prefs.sqlite3")
        .SetString(CO::KEY_TUTORIAL_PREFS, R"({"version":"1.1.0","done":true})");
    {
        std::ofstream script(folder.path() / "moves.jsonl");
        const char* const keys[] = {"Z", "Right", "X", "Down", "Z", "Z", "Left", "Backspace", "X", "Right", "Z"};
        for (int i = 0; i < 400; ++i) {
            script << "{\"frame\":" << 20 + i * 3 << ",\"key\":\"" << keys[i % std::size(keys)] << "\"}\n";
        }
    }
    const auto stored = [&] {
        engine::Preferences::Install(std::make_shared<engine::SqlitePreferencesStore>(folder.path() / "prefs.sqlite3"));
        auto record = StateIO::LoadPazzleData();
        engine::Preferences::Install(nullptr);
        return record;
    };
    const std::vector<std::string> puzzle{"--crest", "k001", "--stage", "1"};
    std::vector<std::string> moves = puzzle;
    moves.insert(moves.end(), {"--input", (folder.path() / "moves.jsonl").string()});
    int kept = 0, withChanges = 0;
    for (const int milliseconds : {400, 650, 900, 1150, 1500}) {
        SCOPED_TRACE(milliseconds);
        {
            Game game(folder.path(), 1'300, "moves.txt", moves);
            ASSERT_TRUE(game.WaitFor("scene: PazzleScene")) << game.Errors();
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        }  // killed
        const auto record = stored();
        if (!record) {
            continue;
        }
        ++kept;
        withChanges += engine::SqlitePreferencesStore(folder.path() / "prefs.sqlite3")
                           .HasKey(std::string(CO::KEY_PAZZLE_PREFS) + ".1");
        ASSERT_EQ(record->state.size(), 400u);
        std::vector<Board::State> grid = record->state;
        for (auto it = record->undo_queue.rbegin(); it != record->undo_queue.rend(); ++it) {
            grid[static_cast<std::size_t>(it->x + it->y * 20)] = it->state;
        }
        EXPECT_TRUE(std::all_of(grid.begin(), grid.end(), [](Board::State s) { return s == Board::State::Nothing; }))
            << "the history taken back to its start";
        EXPECT_EQ(std::count(record->state.begin(), record->state.end(), Board::State::Box), record->box_count);
        Game again(folder.path(), 30, "again.txt", puzzle);
        ASSERT_EQ(again.Wait(), 0) << again.Errors();
        const auto resumed = stored();
        ASSERT_TRUE(resumed);
        EXPECT_EQ(resumed->state, record->state);
        EXPECT_EQ(resumed->undo_queue, record->undo_queue);
        EXPECT_EQ(resumed->redo_queue, record->redo_queue);
    }
    EXPECT_GE(kept, 3) << "most cuts came after a move was stored";
    EXPECT_GE(withChanges, 1) << "some cuts came with moves stored as changes after the whole record";
}

}  // namespace

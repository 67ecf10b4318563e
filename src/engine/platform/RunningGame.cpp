/*
 * Lets a second start find the process named in a folder's lock file and signal it. NoteHolder
 * writes the id, Holder reads it back and checks it against /proc, and AskToShow signals the
 * process that passes. In the receiving process the handler sets a flag and writes a byte to the
 * wake descriptor; TakeShowRequest later picks the flag up in ordinary code.
 */
#include "engine/platform/RunningGame.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/platform/DataFolder.h"

namespace engine {

namespace {

volatile std::sig_atomic_t g_showAsked = 0;
volatile int g_wakeFd = -1;

// Runs inside a signal handler, so it does nothing beyond setting a flag and calling write, which
// is async-signal-safe.
void OnShowSignal(int) {
    g_showAsked = 1;
    if (const int fd = g_wakeFd; fd >= 0) {
        const char byte = 's';
        [[maybe_unused]] const auto written = write(fd, &byte, 1);
    }
}

std::filesystem::path ProgramOf(const std::string& process) {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/" + process + "/exe", error);
    return error ? std::filesystem::path() : program;
}

}  // namespace

void RunningGame::Listen() {
    struct sigaction action {};
    action.sa_handler = OnShowSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, nullptr);
}

void RunningGame::SetWakeFd(int wakeFd) { g_wakeFd = wakeFd; }

bool RunningGame::TakeShowRequest() {
    if (g_showAsked == 0) {
        return false;
    }
    // Several signals before this call count as one request.
    g_showAsked = 0;
    return true;
}

void RunningGame::NoteHolder(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / DataFolder::kLockFileName;
    // Without O_CREAT a missing lock file stays missing, and O_NOFOLLOW refuses a symbolic link in
    // its place.
    const int fd = open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return;
    }
    const std::string line = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const auto written = write(fd, line.data(), line.size());
    }
    close(fd);
}

std::optional<int> RunningGame::Holder(const std::filesystem::path& folder) {
    std::ifstream in(folder / DataFolder::kLockFileName);
    long id = 0;
    // kill treats 0 and negative ids as process groups, so they must not get through.
    if (!(in >> id) || id <= 1 || id == getpid()) {
        return std::nullopt;
    }
    // A process id is reused once its process ends: the signal goes only to this program of this user.
    const std::string process = std::to_string(id);
    struct stat owner {};
    const std::filesystem::path self = ProgramOf("self");
    // An empty self is refused because two failed lookups would compare equal.
    if (stat(("/proc/" + process).c_str(), &owner) != 0 || owner.st_uid != getuid() || self.empty() ||
        ProgramOf(process) != self) {
        return std::nullopt;
    }
    return static_cast<int>(id);
}

bool RunningGame::AskToShow(const std::filesystem::path& folder) {
    const std::optional<int> holder = Holder(folder);
    return holder && kill(*holder, SIGUSR1) == 0;
}

}  // namespace engine

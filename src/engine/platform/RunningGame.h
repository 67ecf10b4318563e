#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// One game per data folder, and a second start that hands over to it: the game holding the folder's
// lock takes requests to show its window (a signal, SIGUSR1), and a second start sends one and ends.
class RunningGame {
public:
    // Takes requests from now on: before the lock is taken, so that a request sent as soon as it is
    // held never meets the signal's default action (which would end the game). wakeFd, when not -1,
    // gets a byte with each request, to wake a loop asleep on it.
    static void Listen();
    static void SetWakeFd(int wakeFd);
    // Whether a request came since the last call; clears it.
    static bool TakeShowRequest();

    // Writes this process's id into the folder's lock file (held: DataFolder::Lock).
    static void NoteHolder(const std::filesystem::path& folder);
    // The id of the game the lock file names, when it is this same program run by this same user;
    // none when the file names no such process.
    static std::optional<int> Holder(const std::filesystem::path& folder);
    // Asks the game holding the folder to show its window; false when none could be asked.
    static bool AskToShow(const std::filesystem::path& folder);
};

}  // namespace engine

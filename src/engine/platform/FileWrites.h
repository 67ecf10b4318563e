#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Writing files in folders that something else may also write to (the data folder).
class FileWrites {
public:
    // Writes a new file with write and puts it in place of path in one step: a temporary file beside
    // path is made afresh (never one that is there, nor through a link), write fills it, and it is
    // renamed over path, so a link planted at path is replaced, never followed, and a reader never
    // sees half a file. Throws std::runtime_error naming path when it cannot; nothing is left then.
    static void Replace(const std::filesystem::path& path,
                        const std::function<bool(const std::filesystem::path& temporary)>& write);

    // Opens path to append to, never through a link; -1 (errno set) when it cannot.
    static int OpenToAppend(const std::filesystem::path& path);

    // The file: address of path, made absolute, its bytes percent-encoded as an address needs.
    static std::string FileAddress(const std::filesystem::path& path);
};

}  // namespace engine

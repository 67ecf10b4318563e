/*
 * Puts files in place through a temporary name and a rename, opens files for appending, and turns
 * paths into file addresses. Replace creates the temporary empty, closes it and passes only its
 * path to the callback, which must have finished writing when it returns true, since the rename
 * follows at once.
 */
#include "engine/platform/FileWrites.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

std::atomic<unsigned> g_counter{0};

}  // namespace

void FileWrites::Replace(const std::filesystem::path& path,
                         const std::function<bool(const std::filesystem::path& temporary)>& write) {
    // Process id and counter keep names apart between processes and threads: the third call in
    // process 4321, for a.json, uses a.json.tmp-4321-2.
    const std::filesystem::path temporary =
        path.string() + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(g_counter++);
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
    }
    close(fd);
    // Clears an old error, so a callback that fails without setting errno is reported with no
    // reason instead of a wrong one.
    errno = 0;
    if (!write(temporary) || rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        throw std::runtime_error("cannot write " + path.string() + (error != 0 ? std::string(": ") + std::strerror(error) : ""));
    }
}

int FileWrites::OpenToAppend(const std::filesystem::path& path) {
    return open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
}

std::string FileWrites::FileAddress(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    if (absolute.empty()) {
        absolute = path;
    }
    std::string address = "file://";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : absolute.lexically_normal().string()) {
        // Unsigned, since a negative char would give a negative index into kHex. Byte 0xC3 splits
        // into 12 and 3 and becomes %C3; a space becomes %20.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                           byte == '-' || byte == '.' || byte == '_' || byte == '~' || byte == '/';
        if (plain) {
            address += c;
        } else {
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 0xf];
        }
    }
    return address;
}

}  // namespace engine

/*
 * Appends analytics reports as JSON lines to a log file and rotates it by size. Report builds its
 * line before taking m_mutex, then checks the size, opens, writes and closes under it, so
 * Available on a worker thread cannot cut in between. The file is opened anew for each report, so
 * no descriptor stays on a log that was renamed.
 */
#include "engine/platform/JsonLinesAnalytics.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileWrites.h"
#include "engine/platform/LocalTime.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_file(m_folder / "analytics.jsonl") {}

void JsonLinesAnalytics::Report(const AnalyticsReport& report) {
    nlohmann::ordered_json line;
    line["time"] = LocalTime::Format(Clock::Current().Now());
    line["sink"] = report.sink;
    line["event"] = report.event;
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& param : report.params) {
        const std::string& name = param.first;
        std::visit([&line, &name](const auto& v) { line["params"][name] = v; }, param.second);
    }
    // Indent -1 keeps the object on one line, and line breaks inside strings are escaped. The
    // replace handler substitutes a character for invalid UTF-8, where the default would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::lock_guard<std::mutex> lock(m_mutex);
    struct stat status {};
    // The size is checked before the write, so a log can pass the limit by one report: at 1048576
    // bytes it still takes another, at 1048577 it is moved first.
    if (lstat(m_file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) > kRotateBytes) {
        // A rename moves a link itself, never what it points to.
        std::rename(m_file.c_str(), (m_folder / "analytics.1.jsonl").c_str());
    }
    const int fd = Open();
    if (fd < 0) {
        return;
    }
    [[maybe_unused]] const auto written = write(fd, text.data(), text.size());
    close(fd);
}

bool JsonLinesAnalytics::Available() {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int fd = Open();
    if (fd < 0) {
        return false;
    }
    close(fd);
    return true;
}

// Call with m_mutex held. FileWrites opens with O_NOFOLLOW, so a link at m_file fails with ELOOP.
int JsonLinesAnalytics::Open() {
    int fd = FileWrites::OpenToAppend(m_file);
    if (fd < 0 && errno == ELOOP) {
        // A link in the log's place is not written through: it is moved aside, and a log starts anew.
        const std::tm local = LocalTime::ToLocal(Clock::Current().Now());
        char stamp[32];
        // tm_year counts from 1900 and tm_mon from 0, so year 124 and month 2 print as 202403.
        std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        const std::filesystem::path aside = m_file.string() + ".link-" + stamp;
        if (std::rename(m_file.c_str(), aside.c_str()) == 0) {
            Log::Error("analytics: " + m_file.string() + " is a link; moved it aside as " + aside.filename().string());
        }
        fd = FileWrites::OpenToAppend(m_file);
    }
    return fd;
}

}  // namespace engine

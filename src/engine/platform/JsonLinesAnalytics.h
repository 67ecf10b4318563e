#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>

#include "engine/platform/AnalyticsSink.h"

namespace engine {

// The desktop's analytics: one JSON line per report appended to analytics.jsonl in the data folder,
//     {"time":"YYYY-MM-DD HH:MM:SS","sink":"engine","event":"level_start","params":{"level_name":"k001"}}
// moved to analytics.1.jsonl (replacing the older one) once it grows past kRotateBytes. A report that
// cannot be written is dropped: analytics never stops the game. The log is never written through a
// link: a link in its place is moved aside with one line.
class JsonLinesAnalytics final : public AnalyticsSink {
public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

    explicit JsonLinesAnalytics(std::filesystem::path folder);
    void Report(const AnalyticsReport& report) override;
    // True when the data folder takes a file.
    bool Available() override;

    const std::filesystem::path& file() const { return m_file; }

private:
    // The log opened to append to; -1 when it cannot be.
    int Open();

    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    std::mutex m_mutex;
};

}  // namespace engine

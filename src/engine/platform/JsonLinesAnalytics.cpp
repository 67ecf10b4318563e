#include "engine/platform/JsonLinesAnalytics.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/platform/Clock.h"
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
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::lock_guard<std::mutex> lock(m_mutex);
    std::error_code error;
    if (std::filesystem::exists(m_file, error) && std::filesystem::file_size(m_file, error) > kRotateBytes) {
        std::filesystem::rename(m_file, m_folder / "analytics.1.jsonl", error);
    }
    std::ofstream out(m_file, std::ios::app | std::ios::binary);
    out << text;
}

bool JsonLinesAnalytics::Available() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::ofstream out(m_file, std::ios::app | std::ios::binary);
    return static_cast<bool>(out);
}

}  // namespace engine

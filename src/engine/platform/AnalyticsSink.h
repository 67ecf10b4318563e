#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A value of an analytics parameter.
using AnalyticsValue = std::variant<long long, double, std::string>;
// The parameters of one report, in the order given.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

// One report to analytics: which of the two sinks the Parts name it went to ("engine", the engine's
// standard events; "service", the analytics service), the event's name and its parameters.
struct AnalyticsReport {
    std::string sink;
    std::string event;
    AnalyticsParams params;
    friend bool operator==(const AnalyticsReport&, const AnalyticsReport&) = default;
};

// Where analytics reports go. Nothing leaves the machine: the desktop keeps them in a file of the
// data folder, tests keep them in memory.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Report(const AnalyticsReport& report) = 0;
    // Whether reports can be kept (the dependency check); may be called from a worker thread.
    virtual bool Available() = 0;
};

// Keeps every report in memory, in order, for tests.
class RecordingAnalytics final : public AnalyticsSink {
public:
    std::vector<AnalyticsReport> reports;
    bool available = true;
    void Report(const AnalyticsReport& report) override { reports.push_back(report); }
    bool Available() override { return available; }
};

}  // namespace engine

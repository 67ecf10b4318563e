#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/AnalyticsSink.h"

namespace engine {

// The installed analytics sink; a RecordingAnalytics until another is installed.
class Analytics {
public:
    static void Install(std::shared_ptr<AnalyticsSink> sink);
    static AnalyticsSink& Sink();
};

// The engine's analytics: standard level events, screen visits and custom events with a parameter
// dictionary. Level events carry "level_name" and, where there is one, "level_index".
class EngineAnalytics {
public:
    static void LevelStart(const std::string& levelName);
    // seconds, when known, is how long the level took.
    static void LevelComplete(const std::string& levelName, int levelIndex, std::optional<long long> seconds = std::nullopt);
    static void ScreenVisit(const std::string& screenName);
    static void CustomEvent(const std::string& name, const AnalyticsParams& params);
};

// The analytics service: a dependency check, its app-open event, named events with at most one
// parameter, its standard level events and user properties ("event": "user_property" with the
// property's name and value).
class AnalyticsService {
public:
    // Checks on a worker thread that reports can be kept; done(available) then runs on the main
    // thread of the running engine (on the worker when there is none).
    static void CheckDependencies(std::function<void(bool available)> done);
    static void LogAppOpen();
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameter, long long value);
    static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    static void LevelStart(const std::string& levelName);
    static void LevelEnd(const std::string& levelName);
    static void SetUserProperty(const std::string& name, const std::string& value);
};

}  // namespace engine

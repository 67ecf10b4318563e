#include "engine/platform/Analytics.h"

#include <mutex>
#include <thread>

#include "engine/core/Engine.h"

namespace engine {

namespace {

std::shared_ptr<AnalyticsSink>& Installed() {
    static std::shared_ptr<AnalyticsSink> sink = std::make_shared<RecordingAnalytics>();
    return sink;
}

// The sink is swapped only at start-up and in tests; the dependency check may read it from its thread.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

void Send(const char* sink, const std::string& event, AnalyticsParams params = {}) {
    Analytics::Sink().Report({sink, event, std::move(params)});
}

}  // namespace

void Analytics::Install(std::shared_ptr<AnalyticsSink> sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    Installed() = sink ? std::move(sink) : std::make_shared<RecordingAnalytics>();
}

AnalyticsSink& Analytics::Sink() {
    std::lock_guard<std::mutex> lock(SinkMutex());
    return *Installed();
}

void EngineAnalytics::LevelStart(const std::string& levelName) { Send("engine", "level_start", {{"level_name", levelName}}); }

void EngineAnalytics::LevelComplete(const std::string& levelName, int levelIndex, std::optional<long long> seconds) {
    AnalyticsParams params{{"level_name", levelName}, {"level_index", static_cast<long long>(levelIndex)}};
    if (seconds) params.emplace_back("seconds", *seconds);
    Send("engine", "level_complete", std::move(params));
}

void EngineAnalytics::ScreenVisit(const std::string& screenName) {
    Send("engine", "screen_visit", {{"screen_name", screenName}});
}

void EngineAnalytics::CustomEvent(const std::string& name, const AnalyticsParams& params) {
    Send("engine", name, params);
}

void AnalyticsService::CheckDependencies(std::function<void(bool available)> done) {
    std::shared_ptr<AnalyticsSink> sink;
    {
        std::lock_guard<std::mutex> lock(SinkMutex());
        sink = Installed();
    }
    // The answer goes to the main thread through the engine's mailbox, taken here on the main thread:
    // the worker never looks for an engine, which may be gone or another one by the time it answers.
    std::shared_ptr<Engine::Mailbox> mailbox = Engine::Exists() ? Engine::Current().mailbox() : nullptr;
    auto check = [sink = std::move(sink), done = std::move(done), mailbox = std::move(mailbox)] {
        const bool available = sink->Available();
        if (mailbox) {
            mailbox->Post([done, available] { done(available); });
        } else {
            done(available);
        }
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    check();  // a page without threads: checked here, answered in a later frame all the same
#else
    std::thread(std::move(check)).detach();
#endif
}

void AnalyticsService::LogAppOpen() { Send("service", "app_open"); }

void AnalyticsService::LogEvent(const std::string& name) { Send("service", name); }

void AnalyticsService::LogEvent(const std::string& name, const std::string& parameter, long long value) {
    Send("service", name, {{parameter, value}});
}

void AnalyticsService::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    Send("service", name, {{parameter, value}});
}

void AnalyticsService::LevelStart(const std::string& levelName) {
    Send("service", "level_start", {{"level_name", levelName}});
}

void AnalyticsService::LevelEnd(const std::string& levelName) { Send("service", "level_end", {{"level_name", levelName}}); }

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    Send("service", "user_property", {{"name", name}, {"value", value}});
}

}  // namespace engine

// Analytics on the desktop: one JSON line per report in the data folder, rotated past 1 MiB; the
// two sinks' events; the dependency check answering on the main thread.

#include "engine/platform/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/platform/LocalTime.h"
#include "support/EngineSupport.h"

namespace {

using namespace engine;

// Reads reports back from a temporary folder and compares whole lines, which works because a
// manual clock holds the time still. Events enter through an engine front end and a service front
// end and reach the one installed sink, which writes both to the same file. Rotation, a link in
// the log's place and the dependency check are tried on that same kind of sink. The last test
// stands apart and posts work to the mailbox of an engine that has already been destroyed.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    // A file that cannot be opened gives no lines, just as an empty one does.
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() {
        std::tm noon{};
        // A tm counts years from 1900 and months from 0, so 126 and 11 stand for December 2026.
        noon.tm_year = 2026 - 1900;
        noon.tm_mon = 11;
        noon.tm_mday = 23;
        noon.tm_hour = 12;
        // The time is built from local time, so the expected 12:00:00 does not depend on the
        // machine's time zone.
        clock->Set(LocalTime::FromLocal(noon));
        Clock::Install(clock);
    }
    // Both are installed globally, so they are taken out here; otherwise the stopped clock and a
    // sink on this test's folder would outlast the test.
    ~AnalyticsTest() override {
        Clock::Install(nullptr);
        Analytics::Install(nullptr);
    }
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    testing_support::TemporaryFolder folder;
};

TEST_F(AnalyticsTest, EachReportIsOneJsonLineNamingItsSink) {
    auto sink = std::make_shared<JsonLinesAnalytics>(folder.path());
    Analytics::Install(sink);
    EngineAnalytics::LevelComplete("k001", 3);
    AnalyticsService::LogEvent("welcome_back_bonus", "point", 15);
    // A user property is written as an event named user_property, and its value stays a string,
    // which keeps the zeros of 0003.
    AnalyticsService::SetUserProperty("clear_kamon_count", "0003");
    EngineAnalytics::CustomEvent("kamon_start_all", {{"count", 1LL}});
    EXPECT_EQ(Lines(folder.path() / "analytics.jsonl"),
              (std::vector<std::string>{
                  R"({"time":"2026-12-23 12:00:00","sink":"engine","event":"level_complete","params":{"level_name":"k001","level_index":3}})",
                  R"({"time":"2026-12-23 12:00:00","sink":"service","event":"welcome_back_bonus","params":{"point":15}})",
                  R"({"time":"2026-12-23 12:00:00","sink":"service","event":"user_property","params":{"name":"clear_kamon_count","value":"0003"}})",
                  R"({"time":"2026-12-23 12:00:00","sink":"engine","event":"kamon_start_all","params":{"count":1}})",
              }));
}

TEST_F(AnalyticsTest, TheFileMovesAsideOncePastAMebibyte) {
    JsonLinesAnalytics sink(folder.path());
    // With some 100 bytes of JSON around the name a line is about 2100 bytes, so a mebibyte is
    // passed after roughly 500 reports.
    const std::string name(2000, 'n');
    while (!std::filesystem::exists(folder.path() / "analytics.1.jsonl")) {
        sink.Report({"engine", "screen_visit", {{"screen_name", name}}});
        // The file may pass the limit by the report that crosses it, about 2100 bytes, and 4096
        // leaves room for that. The assertion also ends the loop if the move never comes.
        ASSERT_LT(std::filesystem::file_size(sink.file()), JsonLinesAnalytics::kRotateBytes + 4096);
    }
    EXPECT_EQ(Lines(sink.file()).size(), 1u) << "the report after the move starts a new file";
    // Strictly greater: the file is moved only once it has passed the limit, not just before.
    EXPECT_GT(std::filesystem::file_size(folder.path() / "analytics.1.jsonl"), JsonLinesAnalytics::kRotateBytes);
}

// A link planted where the log goes is never written through: it is moved aside with one line and
// a log starts anew; the rotation moves a link at the older log's name, not what it points to.
TEST_F(AnalyticsTest, ALinkInTheLogsPlaceIsMovedAsideAndItsTargetIsLeftAlone) {
    const auto target = folder.path() / "elsewhere.txt";
    std::ofstream(target) << "mine";
    std::filesystem::create_symlink(target, folder.path() / "analytics.jsonl");
    std::vector<std::string> log;
    Log::SetSink([&](std::string_view line) { log.emplace_back(line); });
    JsonLinesAnalytics sink(folder.path());
    sink.Report({"engine", "screen_visit", {{"screen_name", std::string("About")}}});
    // The sink writes to the local log by reference, so it is unset before log goes out of scope.
    Log::SetSink({});
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine");
    EXPECT_FALSE(std::filesystem::is_symlink(sink.file()));
    EXPECT_EQ(Lines(sink.file()).size(), 1u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("is a link"), std::string::npos) << log[0];
}

TEST_F(AnalyticsTest, TheDependencyCheckAnswersOnTheMainThreadWithWhetherTheFolderTakesAFile) {
    testing_support::EngineFixture fixture;
    for (const bool writable : {true, false}) {
        // Neither missing nor deeper exists, so no file can be made there and the answer has to be
        // false.
        const auto where = writable ? folder.path() : folder.path() / "missing" / "deeper";
        Analytics::Install(std::make_shared<JsonLinesAnalytics>(where));
        const auto main = std::this_thread::get_id();
        int answers = 0;
        // Starts as the wrong answer, so a callback that never runs cannot pass for a right one.
        bool answer = !writable;
        AnalyticsService::CheckDependencies([&](bool available) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            answer = available;
            ++answers;
        });
        // The answer is delivered during a step, so short sleeps alternate with steps. 500 rounds
        // of 2 ms give it at least a second before the test gives up.
        for (int i = 0; i < 500 && answers == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            fixture.Step();
        }
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(answer, writable);
    }
}

}  // namespace

namespace {

// A worker that answers after its engine has gone drops the answer; the next engine never sees it.
TEST(EngineMailbox, WorkPostedAfterTheEngineHasGoneIsDropped) {
    std::shared_ptr<engine::Engine::Mailbox> mailbox;
    {
        engine::Engine first;
        // The shared pointer keeps the mailbox alive after its engine, as a worker still holding
        // it would.
        mailbox = first.mailbox();
    }
    bool ran = false;
    mailbox->Post([&] { ran = true; });
    engine::Engine second;
    second.Step(1.0f / 60.0f);
    EXPECT_FALSE(ran);
    // The work is not merely left unrun: the mailbox has not kept it either.
    EXPECT_TRUE(mailbox->Take().empty());
}

}  // namespace

// The points economy: the bonus table through a clock double, the cap, the floating change text and
// the toast, and the reward.

#include <gtest/gtest.h>

#include "const/CO.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "frame/ChangePointStatus.h"
#include "frame/ChangePointTextController.h"
#include "frame/InitPointStatus.h"
#include "frame/NowPointTextController.h"
#include "records/Parameters.h"
#include "frame/RewardPointStatus.h"
#include "frame/ToastController.h"
#include "shell/Localize.h"
#include "support/EngineSupport.h"
#include "support/FrameSupport.h"

namespace {

using engine::fsm::State;
using engine::fsm::StateMachine;
using namespace std::chrono_literals;

// Noon of a day in December 2026, local time.
engine::Clock::TimePoint Noon(int day) {
    // tm_year counts from 1900 and tm_mon from 0, so 11 is December. Noon is twelve hours from
    // either midnight, so moving by whole 24-hour days lands on the intended calendar day even
    // when a clock change shifts the hour.
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return engine::LocalTime::FromLocal(local);
}

// A scene with the point views, a clock set to 23 December, recorded analytics and 100 points.
// progress is the same object the flow's ProgressData parameter holds, so a test can set the
// points before a run and read the result from it afterwards.
class Points : public ::testing::Test {
protected:
    Points() {
        clock->Set(Noon(23));
        engine::Clock::Install(clock);
        engine::Analytics::Install(analytics);
        engine::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
        services.resources().AddText("Localize",
                                     "KEY,JAPANESE,ENGLISH,CHINESE,KOREAN\n"
                                     "MSG_DAILY_BONUS_POINT_TEXT,j,Daily bonus: {0} points!,c,k\n"
                                     "MSG_WELCOME_BACK_BONUS_POINT_TEXT,j,Welcome back! Bonus: {0} points!,c,k\n");
        parameters = &testing_support::MakeParameters(fixture.scene());
        Localize::SetLocalizeKey(Localize::EN);
        testing_support::PointViews views(fixture.canvas());
        nowText = views.nowText;
        now = views.now;
        floatText = views.floatText;
        change = views.change;
        toast = views.toast;
        touch = views.touch;
        progress->points = 100;
        parameters->Set(Param::ProgressData, progress);
    }
    ~Points() override {
        // Clock, Analytics and Log are reached through static calls and outlive the fixture, so
        // what the constructor installed is taken out here. The log sink also holds this and must
        // be gone before the log member is.
        engine::Clock::Install(nullptr);
        engine::Analytics::Install(nullptr);
        engine::Log::SetSink({});
    }

    void StoreBonusDate(engine::Clock::TimePoint date) {
        ChangePointStatus::DailyBonus record;
        // Cut to local midnight, so Noon(22) is stored as "2026-12-22 00:00:00" and the hour plays
        // no part in the count of days.
        record.dateTime = engine::LocalTime::Format(engine::LocalTime::LocalMidnight(date));
        services.store().SetString(CO::KEY_DAILYBONUS_PREFS, engine::json::ToJson(record));
    }
    std::string StoredBonusDate() {
        return engine::json::FromJson<ChangePointStatus::DailyBonus>(
                   services.store().GetString(CO::KEY_DAILYBONUS_PREFS))
            ->dateTime;
    }
    // Enters a state with ChangePointStatus and runs frames; returns whether it led to the save.
    bool RunBonus(int frames = 2) {
        // Each call adds a new Flow object and leaves it running. A test that calls this more than
        // once destroys the machine's object and steps a frame in between, or the older state
        // would go on working on the same record and store.
        machine = &fixture.scene().CreateObject("Flow").AddComponent<StateMachine>();
        State& bonus = machine->AddState("Bonus");
        auto& status = bonus.Add<ChangePointStatus>();
        status._ProgressData.BindParameter(*parameters, Param::ProgressData);
        status._NowPointTextObject = &nowText->gameObject();
        status._ChangePointTextObject = &floatText->gameObject();
        status._ToastImageObject = &toast->gameObject();
        status._TouchObject = touch;
        // Save has no behaviours of its own; it marks that a bonus was granted, as the machine
        // stays in Bonus otherwise.
        status._SaveProgressState.Connect(machine->AddState("Save"));
        machine->SetStartState(bonus);
        fixture.Step(frames);
        return machine->currentState()->name() == "Save";
    }

    testing_support::InstalledServices services;
    testing_support::EngineFixture fixture;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::RecordingAnalytics> analytics = std::make_shared<engine::RecordingAnalytics>();
    std::vector<std::string> log;
    engine::fsm::ParameterContainer* parameters = nullptr;
    std::shared_ptr<ProgressData> progress = std::make_shared<ProgressData>();
    engine::Text* nowText = nullptr;
    NowPointTextController* now = nullptr;
    engine::Text* floatText = nullptr;
    ChangePointTextController* change = nullptr;
    ToastController* toast = nullptr;
    engine::GameObject* touch = nullptr;
    StateMachine* machine = nullptr;
};

TEST_F(Points, AFirstVisitStoresTodayAndGrantsNothing) {
    EXPECT_FALSE(RunBonus(5));
    EXPECT_EQ(progress->points, 100);
    EXPECT_EQ(StoredBonusDate(), "2026-12-23 00:00:00");
    EXPECT_TRUE(analytics->reports.empty());
}

// One to six days away give 5 points, then 15, 30, 45 and 60 from days 7, 14, 21 and 28, with 60
// still the amount after 400. From seven days on, the toast and the analytics call it a welcome
// back.
TEST_F(Points, TheBonusDependsOnTheDaysAway) {
    struct Case {
        // Counted back from the 23rd: 7 stores the 16th, and -2 stores the 25th, a date ahead of
        // the clock.
        int daysAway;
        int bonus;
        bool welcomeBack;
        const char* storedAfter;
    };
    // A clock behind the stored date grants nothing and keeps the date; a date beyond tomorrow
    // (a clock once set far ahead) becomes today without a grant.
    const Case cases[] = {{0, 0, false, "2026-12-23 00:00:00"},   {1, 5, false, "2026-12-23 00:00:00"},
                          {6, 5, false, "2026-12-23 00:00:00"},   {7, 15, true, "2026-12-23 00:00:00"},
                          {13, 15, true, "2026-12-23 00:00:00"},  {14, 30, true, "2026-12-23 00:00:00"},
                          {21, 45, true, "2026-12-23 00:00:00"},  {28, 60, true, "2026-12-23 00:00:00"},
                          {400, 60, true, "2026-12-23 00:00:00"}, {-1, 0, false, "2026-12-24 00:00:00"},
                          {-2, 0, false, "2026-12-23 00:00:00"},  {-300, 0, false, "2026-12-23 00:00:00"}};
    for (const auto& c : cases) {
        progress->points = 100;
        analytics->reports.clear();
        StoreBonusDate(Noon(23) - std::chrono::hours(24) * c.daysAway);
        EXPECT_EQ(RunBonus(), c.bonus > 0) << c.daysAway;
        EXPECT_EQ(progress->points, 100 + c.bonus) << c.daysAway << " days away";
        EXPECT_EQ(StoredBonusDate(), c.storedAfter) << c.daysAway;
        if (c.bonus > 0) {
            EXPECT_EQ(floatText->text(), "+" + std::to_string(c.bonus));
            EXPECT_EQ(toast->_ToastText->text(), (c.welcomeBack ? "Welcome back! Bonus: " : "Daily bonus: ") +
                                                     std::to_string(c.bonus) + " points!");
            EXPECT_EQ(nowText->text(), std::to_string(100 + c.bonus));
        }
        const std::vector<engine::AnalyticsReport> expected =
            c.welcomeBack ? std::vector<engine::AnalyticsReport>{{"service", "welcome_back_bonus",
                                                                  {{"point", static_cast<long long>(c.bonus)}}}}
                          : std::vector<engine::AnalyticsReport>{};
        EXPECT_EQ(analytics->reports, expected) << c.daysAway;
        // Cases such as 0 and -1 leave the machine in Bonus, where it could pick up the date
        // stored for the next case and grant that bonus as well.
        engine::Destroy(machine->gameObject());
        fixture.Step();
    }
}

TEST_F(Points, AClockMovedToAndFroGrantsOnlyTheFirstNewDay) {
    struct Run {
        int day;
        int pointsAfter;
    };
    // Each start of the game on the day the clock shows: D+1, D, D+1, D, then a real new day.
    StoreBonusDate(Noon(23));
    // On the 24th one day has passed: 105 points, and the 24th is stored. Back on the 23rd that
    // date is tomorrow, so it is kept and nothing is granted; were it replaced by the 23rd, the
    // next run on the 24th would pay again. The 25th is one day past the stored 24th and gives
    // 110.
    const Run runs[] = {{24, 105}, {23, 105}, {24, 105}, {23, 105}, {25, 110}};
    for (const auto& run : runs) {
        clock->Set(Noon(run.day));
        RunBonus();
        EXPECT_EQ(progress->points, run.pointsAfter) << "on the " << run.day;
        engine::Destroy(machine->gameObject());
        fixture.Step();
    }
    EXPECT_EQ(StoredBonusDate(), "2026-12-25 00:00:00");
}

TEST_F(Points, TheBonusDateAndThePointsAreStoredInOneWrite) {
    StoreBonusDate(Noon(22));
    EXPECT_TRUE(RunBonus());
    const std::vector<std::string> together{std::string(CO::KEY_DAILYBONUS_PREFS), std::string(CO::KEY_PROGRESS_PREFS)};
    ASSERT_FALSE(services.store().Batches().empty());
    // The grant writes the date and the progress together, date first. In two writes, a stop
    // between them could leave the points without the date, to be paid again, or the date without
    // the points.
    EXPECT_EQ(services.store().Batches().front(), together);
    EXPECT_EQ(engine::json::FromJson<ProgressData>(services.store().GetString(CO::KEY_PROGRESS_PREFS))->points, 105);
}

TEST_F(Points, AGainNeverRaisesThePointsAboveTheCapButShowsInFull) {
    progress->points = 9998;
    StoreBonusDate(Noon(22));
    EXPECT_TRUE(RunBonus());
    // 9998 + 5 would be 10003; the record stops at 9999 while the floating text still tells the
    // whole gain.
    EXPECT_EQ(progress->points, 9999);
    EXPECT_EQ(floatText->text(), "+5");
    ProgressData full;
    full.points = 9999;
    ChangePointStatus::AddGain(full, CO::GET_REWARD_POINT);
    EXPECT_EQ(full.points, 9999);
}

TEST_F(Points, AStateLeftActiveAcrossMidnightGrantsTheNextDaysBonus) {
    StoreBonusDate(Noon(23));
    EXPECT_FALSE(RunBonus(3));
    // This is 23:59:59 on the stored day, so three more frames grant nothing. Two seconds later it
    // is 00:00:01 on the 24th, and a single frame is enough: the state looks at the date while it
    // is active, not just on entry.
    clock->Set(Noon(23) + 12h - 1s);
    fixture.Step(3);
    EXPECT_EQ(machine->currentState()->name(), "Bonus");
    clock->Advance(2s);
    fixture.Step();
    EXPECT_EQ(machine->currentState()->name(), "Save");
    EXPECT_EQ(progress->points, 105);
    EXPECT_EQ(StoredBonusDate(), "2026-12-24 00:00:00");
}

TEST_F(Points, AStoredDateThatCannotBeReadIsKeptAsideAndCountsAsAFirstVisit) {
    // Well-formed JSON with the date in another layout, so the refusal comes from reading the date
    // and not from reading the record.
    services.store().SetString(CO::KEY_DAILYBONUS_PREFS, R"({"version":"1.1.0","dateTime":"23/12/2026"})");
    EXPECT_FALSE(RunBonus(3));
    EXPECT_EQ(progress->points, 100);
    EXPECT_EQ(services.store().GetString(std::string(CO::KEY_DAILYBONUS_PREFS) + ".bad"),
              R"({"version":"1.1.0","dateTime":"23/12/2026"})");
    EXPECT_EQ(StoredBonusDate(), "2026-12-23 00:00:00");
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Points, ABonusDateOfTheWrongTypeIsToldOnce) {
    // Here the record itself does not fit: a number stands where a text belongs. The JSON reading
    // and the date reading could both object to it, but one line is allowed.
    services.store().SetString(CO::KEY_DAILYBONUS_PREFS, R"({"version":"1.1.0","dateTime":20261223})");
    EXPECT_FALSE(RunBonus(3));
    EXPECT_EQ(log.size(), 1u) << (log.empty() ? "" : log[0]);
    EXPECT_EQ(StoredBonusDate(), "2026-12-23 00:00:00");
}

TEST_F(Points, TheFloatingTextShowsGainsAndLossesInTheirColoursForTheirHold) {
    struct Case {
        int change;
        const char* text;
        engine::Color color;
        float hold;
    };
    const Case cases[] = {{10, "+10", CO::COLOR_POINT_UP, 1.5f},
                          {0, "+0", CO::COLOR_POINT_UP, 1.5f},
                          {-30, "-30", CO::COLOR_POINT_DOWN, 0.5f}};
    for (const auto& c : cases) {
        change->AnimeChangePoint({3, -2, 0}, c.change);
        EXPECT_EQ(floatText->text(), c.text);
        EXPECT_EQ(floatText->color().WithAlpha(1), c.color);
        // The world position (3, -2) lands at (300, -200) on the canvas, 100 canvas units to one
        // world unit.
        EXPECT_NEAR(floatText->rect().CanvasPosition().x, 300, 0.01);
        EXPECT_NEAR(floatText->rect().CanvasPosition().y, -200, 0.01);
        // At 60 frames a second, 0.2 s of appearing and 1.5 s of hold make 102 frames, less one:
        // 101 for a gain, and 41 for a loss. The 14 frames after that, about 0.23 s, cover the end
        // of the hold and the fade.
        fixture.Step(static_cast<int>((0.2f + c.hold) * 60) - 1);
        EXPECT_FLOAT_EQ(floatText->color().a, 1) << c.text << " still held";
        EXPECT_NEAR(floatText->rect().localScale().x, 1, 1e-4);
        fixture.Step(14);
        EXPECT_FLOAT_EQ(floatText->color().a, 0) << c.text << " faded";
    }
}

TEST_F(Points, TheToastRisesHoldsAndLeavesInFourSeconds) {
    toast->Toast("Hello");
    EXPECT_EQ(toast->_ToastText->text(), "Hello");
    EXPECT_FLOAT_EQ(toast->rect().anchoredPosition().y, ToastController::kStartY);
    // The checks fall at 1 s, 3 s and 4 s: 60 frames to rise, 120 to hold and 60 to leave.
    fixture.Step(60);
    EXPECT_NEAR(toast->_ToastGroup->alpha(), 1, 1e-4);
    EXPECT_NEAR(toast->rect().anchoredPosition().y, ToastController::kShownY, 1e-3);
    fixture.Step(120);
    EXPECT_NEAR(toast->_ToastGroup->alpha(), 1, 1e-4) << "held for 2 s";
    fixture.Step(60);
    EXPECT_NEAR(toast->_ToastGroup->alpha(), 0, 1e-4);
    EXPECT_NEAR(toast->rect().anchoredPosition().y, ToastController::kLeftY, 1e-3);
}

TEST_F(Points, TheRewardAddsTenAndTheInitialStateShowsThePoints) {
    StateMachine& flow = fixture.scene().CreateObject("Reward").AddComponent<StateMachine>();
    State& init = flow.AddState("Init");
    auto& show = init.Add<InitPointStatus>();
    show._ProgressData.BindParameter(*parameters, Param::ProgressData);
    show._NowPointTextObject = &nowText->gameObject();
    State& reward = init.Then(flow.AddState("Reward"));
    auto& gain = reward.Add<RewardPointStatus>();
    gain._ProgressData.BindParameter(*parameters, Param::ProgressData);
    gain._NowPointTextObject = &nowText->gameObject();
    gain._ChangePointTextObject = &floatText->gameObject();
    gain._TouchObject = touch;
    reward.Then(flow.AddState("Done"));
    progress->points = 9995;
    flow.SetStartState(init);
    // One frame takes the flow through Init and into Reward. 9995 + 10 stops at 9999, and the
    // points text shows the value after the reward while the floating text keeps the full +10.
    fixture.Step();
    EXPECT_EQ(progress->points, 9999);
    EXPECT_EQ(nowText->text(), "9999");
    EXPECT_EQ(floatText->text(), "+10");
}

}  // namespace

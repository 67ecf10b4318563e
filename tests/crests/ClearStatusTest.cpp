// Recording a clear: the stage becomes complete and the pending clear is lowered; the crest becomes
// complete once no stage is left incomplete; the crest to play next; applying the settings.

#include <gtest/gtest.h>

#include "const/CO.h"
#include "crests/KamonClearStatusChange.h"
#include "crests/PlayOrder.h"
#include "crests/StageClearStatusChange.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Platform.h"
#include "records/Parameters.h"
#include "records/StageRecords.h"
#include "shell/ControllAudio.h"
#include "support/EngineSupport.h"
#include "support/FrameSupport.h"

namespace {

using engine::fsm::State;
using engine::fsm::StateMachine;
using S = StageState;

// The crest has three stages, of which only index 1 is incomplete, so clearing that one stage also
// completes the crest. The tests vary this start through Crest() and the parameters.
class ClearStatus : public ::testing::Test {
protected:
    ClearStatus() : parameters(testing_support::MakeParameters(fixture.scene())) {
        auto progress = std::make_shared<ProgressData>();
        KamonData crest;
        crest.kamonName = "k001";
        crest.kamonState = KamonState::Release;
        crest.stageStates = {S::Complete, S::Incomplete, S::Complete};
        progress->kamonDatas.push_back(crest);
        parameters.Set(Param::ProgressData, progress);
        parameters.Set(Param::KamonName, std::string("k001"));
        // Raised beforehand, so that a test can see it lowered.
        parameters.Set(Param::IsStageClear, true);
        // The sink holds this fixture's address, so the destructor has to take it away before log
        // is gone.
        engine::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
        engine::Analytics::Install(analytics);
    }
    ~ClearStatus() override {
        engine::Log::SetSink({});
        // Analytics are installed for the whole program; without this, later tests would go on
        // reporting to this recorder.
        engine::Analytics::Install(nullptr);
    }

    // Runs the two handlers as the crest's screen does; returns the state the crest check led to.
    std::string Record(int stage) {
        // Each call builds a fresh machine, so a test may record several times against the same
        // progress.
        parameters.Set(Param::ClearStageId, stage);
        StateMachine& machine = fixture.scene().CreateObject("Flow").AddComponent<StateMachine>();
        State& record = machine.AddState("Record");
        // The stage handler goes in first: the crest check after it must already find the stage
        // complete. The other way round, the last stage would still count as incomplete and the
        // crest would stay in play.
        auto& stageClear = record.Add<StageClearStatusChange>();
        stageClear._ClearStageId.BindParameter(parameters, Param::ClearStageId);
        stageClear._KamonName.BindParameter(parameters, Param::KamonName);
        stageClear._ProgressData.BindParameter(parameters, Param::ProgressData);
        auto& crestClear = record.Add<KamonClearStatusChange>();
        crestClear._KamonName.BindParameter(parameters, Param::KamonName);
        crestClear._ProgressData.BindParameter(parameters, Param::ProgressData);
        crestClear._KamonClearState.Connect(machine.AddState("Complete"));
        crestClear._KamonNotClearState.Connect(machine.AddState("NotComplete"));
        machine.SetStartState(record);
        fixture.Step();
        // One step covers both the entry and the transition. The state's name is the answer;
        // "Record" would mean that neither exit was taken.
        return machine.currentState()->name();
    }
    // Refers to the progress shared with the handlers, so a change made through it is seen by the
    // next Record. The crest must exist, since the result of Find is dereferenced.
    KamonData& Crest() { return *parameters.Get(Param::ProgressData)->Find("k001"); }

    testing_support::InstalledServices services;
    // Must stay above parameters, which is bound to a container in this fixture's scene: members
    // are built in the order they are declared.
    testing_support::EngineFixture fixture;
    engine::fsm::ParameterContainer& parameters;
    std::vector<std::string> log;
    std::shared_ptr<engine::RecordingAnalytics> analytics = std::make_shared<engine::RecordingAnalytics>();
};

using Report = engine::AnalyticsReport;

// Seven reports come out: three for the stage, then four for the crest. No times were saved here,
// so the level reports carry no seconds.
TEST_F(ClearStatus, TheLastIncompleteStageCompletesTheCrest) {
    EXPECT_EQ(Record(1), "Complete");
    EXPECT_EQ(Crest().stageStates, (std::vector<S>{S::Complete, S::Complete, S::Complete}));
    EXPECT_EQ(Crest().kamonState, KamonState::Complete);
    EXPECT_FALSE(parameters.Get(Param::IsStageClear));
    EXPECT_EQ(parameters.Get(Param::ClearStageId), 0);
    EXPECT_TRUE(log.empty());
    // The stage clear counts the crests complete before this one; the crest's reports follow.
    EXPECT_EQ(analytics->reports, (std::vector<Report>{
                                      {"engine", "level_complete", {{"level_name", "k001"}, {"level_index", 1LL}}},
                                      {"service", "user_property", {{"name", "clear_kamon_count"}, {"value", "0000"}}},
                                      {"service", "stage_clear", {}},
                                      {"engine", "level_complete", {{"level_name", "k001"}, {"level_index", 100LL}}},
                                      {"service", "level_end", {{"level_name", "k001"}}},
                                      {"engine", "kamon_complete_all", {{"count", 1LL}}},
                                      {"service", "kamon_complete_all", {{"count", 1LL}}},
                                  }));
}

TEST_F(ClearStatus, TheReportsCarryTheStageTimeAndTheCrestTotal) {
    // The stage's report takes its last time, 65. The crest's takes the sum of the best times, 50
    // + 40 = 90; the third stage has no record and adds nothing.
    StageRecords records;
    records.Solved("k001", 0, 50, 0);
    records.Solved("k001", 1, 40, 0);
    records.Solved("k001", 1, 65, 0);  // slower: the best stays 40, the last is 65
    // Saved before Record, since the handlers get the times from the stored records and not from
    // this object.
    StageRecords::Save(records);
    EXPECT_EQ(Record(1), "Complete");
    // Stops the test here if reports are missing, as the lines below index up to 3.
    ASSERT_EQ(analytics->reports.size(), 7u);
    EXPECT_EQ(analytics->reports[0].params, (engine::AnalyticsParams{{"level_name", "k001"}, {"level_index", 1LL}, {"seconds", 65LL}}));
    EXPECT_EQ(analytics->reports[3].params, (engine::AnalyticsParams{{"level_name", "k001"}, {"level_index", 100LL}, {"seconds", 90LL}}));
}

TEST_F(ClearStatus, AStageLeftIncompleteLeavesTheCrestInPlay) {
    // A fourth stage, index 3, which Record(1) does not touch.
    Crest().stageStates.push_back(S::Incomplete);
    EXPECT_EQ(Record(1), "NotComplete");
    EXPECT_EQ(Crest().stageStates[1], S::Complete);
    EXPECT_EQ(Crest().kamonState, KamonState::Release);
    ASSERT_EQ(analytics->reports.size(), 3u) << "the stage's reports only";
    EXPECT_EQ(analytics->reports[0].params[1].second, engine::AnalyticsValue(1LL)) << "the stage that was cleared";
}

TEST_F(ClearStatus, AStageOrCrestTheProgressLacksRecordsNothingAndSaysSo) {
    // The crest has stages 0 to 2 only, so 7 must change none of them.
    EXPECT_EQ(Record(7), "NotComplete");
    EXPECT_EQ(Crest().stageStates, (std::vector<S>{S::Complete, S::Incomplete, S::Complete}));
    EXPECT_FALSE(parameters.Get(Param::IsStageClear)) << "the pending clear is dropped all the same";
    // Only the stage handler complains: the crest itself is found, and is simply not complete.
    EXPECT_EQ(log.size(), 1u);
    parameters.Set(Param::KamonName, std::string("k999"));
    // Emptied so that the next count covers the unknown crest alone, about which both handlers
    // write a line.
    log.clear();
    EXPECT_EQ(Record(0), "NotComplete");
    EXPECT_EQ(log.size(), 2u);
}

TEST(PlayOrder, TheNextStageIsTheFirstPlayableOneStillToSolve) {
    KamonMaster master;
    master.kamonName = "k001";
    master.stageKind = {StageKind::Open, StageKind::Target, StageKind::Horizontal, StageKind::TargetHanten};
    KamonData data;
    data.kamonName = "k001";
    data.stageStates = {S::Complete, S::Complete, S::Incomplete, S::Incomplete};
    // Index 2 is incomplete too and comes earlier, but its kind, Horizontal, is passed over.
    EXPECT_EQ(PlayOrder::NextStage(data, master), 3) << "a placeholder stage is never played";
    data.stageStates[3] = S::Complete;
    // Index 2 is still incomplete, yet -1 is returned: only playable stages count as left to
    // solve.
    EXPECT_EQ(PlayOrder::NextStage(data, master), -1);

    GameMaster game;
    KamonMaster second = master;
    second.kamonName = "k002";
    game.kamonMasters = {master, second};
    ProgressData progress;
    progress.kamonDatas = {data};
    EXPECT_EQ(PlayOrder::NextCrest(progress, game), "k001") << "nothing to solve: the first crest";
    KamonData fresh = data;
    fresh.kamonName = "k002";
    // Copied after stage 3 was completed, so stage 1 is the only playable one left in k002, while
    // k001 has none.
    fresh.stageStates[1] = S::Incomplete;
    progress.kamonDatas.push_back(fresh);
    EXPECT_EQ(PlayOrder::NextCrest(progress, game), "k002");
}

TEST(ControllAudio, AppliesVolumesSilenceAndHaptics) {
    testing_support::EngineFixture fixture;
    auto platform = std::make_shared<engine::RecordingPlatform>();
    engine::Platform::Install(platform);
    // Music and sound effects are switched opposite ways with different volumes, so a handler that
    // mixed them up would fail. With on true, BGMVol is -3 and SEVol is muted; with on false,
    // BGMVol is muted and SEVol is -12.
    for (const bool on : {true, false}) {
        auto settings = std::make_shared<SettingData>();
        settings->bgm = on;
        settings->bgmVolume = -3;
        settings->se = !on;
        settings->seVolume = -12;
        settings->vibrate = on;
        // A new machine for each pass, so that the handler is entered again with the new settings.
        // The mixer is kept, so the second pass also shows that earlier values are replaced.
        StateMachine& machine = fixture.scene().CreateObject("Audio").AddComponent<StateMachine>();
        State& apply = machine.AddState("Apply");
        apply.Add<ControllAudio>()._SettingData.SetConstant(settings);
        machine.SetStartState(apply);
        fixture.Step();
        float bgm = 1, se = 1;
        ASSERT_TRUE(fixture.engine().audio().mixer().GetFloat("BGMVol", bgm));
        ASSERT_TRUE(fixture.engine().audio().mixer().GetFloat("SEVol", se));
        EXPECT_EQ(bgm, on ? -3.0f : CO::AUDIO_MUTE);
        EXPECT_EQ(se, on ? CO::AUDIO_MUTE : -12.0f);
        EXPECT_EQ(engine::Haptics::enabled(), on);
    }
    // The platform is shared by the whole program, so the recording one is taken out again for the
    // tests that follow.
    engine::Platform::Install(nullptr);
}

}  // namespace

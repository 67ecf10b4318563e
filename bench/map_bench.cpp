// Speed of the crest map, headless on the software renderer with the shipped content: the frame in
// which the map of 25 tiles is built (the scene made and its first frame run, drawn); the busiest
// frame of the celebrations of a crest's last stage (update only, and drawn); and the way from a
// touched tile to the puzzle's first frame and from the puzzle's retire back to the map's first
// frame, in milliseconds and frames.
//
// Run: build/bench/map_bench

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "BenchGame.h"
#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/fsm/StateMachine.h"
#include "engine/ui/Button.h"
#include "records/GameMaster.h"
#include "records/PositionData.h"
#include "records/ProgressData.h"
#include "records/StateIO.h"
#include "shell/DialogHandler.h"

namespace {

using Clock = std::chrono::steady_clock;

// The stage of k001 the map leaves to play: its last playable one (the shipped content decides which).
int PendingStage() {
    const auto master = GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME);
    const auto crest = std::find_if(master->kamonMasters.begin(), master->kamonMasters.end(),
                                    [](const KamonMaster& k) { return k.kamonName == "k001"; });
    const auto last = std::find_if(crest->stageKind.rbegin(), crest->stageKind.rend(), IsPlayable);
    return static_cast<int>(crest->stageKind.rend() - last) - 1;
}

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// The game on the map of k001, in play with every stage but `pending` solved; with pending >= 0 the
// clear of that stage waits to be celebrated. The review question never stops the flow.
class MapApp : public BenchGame {
public:
    explicit MapApp(int pending)
        : BenchGame(
              [pending] {
                  ProgressData progress;
                  progress.points = 100;
                  const auto master = GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME);
                  for (const KamonMaster& crest : master->kamonMasters) {
                      KamonData data;
                      data.kamonName = crest.kamonName;
                      data.kamonState = crest.kamonName == "k001" ? KamonState::Release : KamonState::Sealed;
                      data.stageStates.assign(crest.stageKind.size(),
                                              crest.kamonName == "k001" ? StageState::Complete : StageState::Incomplete);
                      progress.kamonDatas.push_back(data);
                  }
                  const int pendingStage = PendingStage();
                  progress.kamonDatas.front().stageStates[static_cast<std::size_t>(pendingStage)] = StageState::Incomplete;
                  ProgressData::SaveProgressData(progress);
                  StateIO::ReminderReviewData review;
                  review.reviewCount = 1;
                  StateIO::UpdateReminderReviewData(review);
                  PositionData place;
                  place.sceneName = "StageScene";
                  place.kamonName = "k001";
                  place.stageId = pendingStage;
                  place.isStageClear = pending >= 0;
                  place.clearStageId = std::max(0, pending);
                  place.tilesize = 24;
                  PositionData::SavePositionData(place);
              },
              0) {
        app().engine().SetSceneLoadedListener([this](const std::string& name) {
            loaded = name;
            ++loads;
        });
        Frames(3);
    }
    std::string FlowState() {
        auto* flow = app().engine().Find("StageFlow");
        auto* machine = flow != nullptr ? flow->GetComponent<engine::fsm::StateMachine>() : nullptr;
        return machine != nullptr && machine->currentState() != nullptr ? machine->currentState()->name() : "";
    }
    // Runs frames until the next scene has loaded and run its first frame; returns how many.
    int FramesToNextScene() {
        const int before = loads;
        int frames = 0;
        while (loads == before) {
            app().StepFrame();
            ++frames;
        }
        app().StepFrame();
        return frames + 1;
    }
    std::string loaded;
    int loads = 0;
};

void BM_MapBuildFrame(benchmark::State& state) {
    MapApp game(-1);
    for (auto _ : state) {
        game.app().engine().LoadSceneNow(std::string(CO::STAGE_SCENE));
        game.app().StepFrame();
    }
}
BENCHMARK(BM_MapBuildFrame)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_MapBuildFrameUpdateOnly(benchmark::State& state) {
    MapApp game(-1);
    engine::Engine& engine = game.app().engine();
    engine::FrameRenderer* renderer = engine.renderer();
    engine.SetRenderer(nullptr);
    for (auto _ : state) {
        engine.LoadSceneNow(std::string(CO::STAGE_SCENE));
        engine.Step(1.0f / 60.0f);
    }
    engine.SetRenderer(renderer);
}
BENCHMARK(BM_MapBuildFrameUpdateOnly)->Unit(benchmark::kMicrosecond)->Iterations(100);

// Each iteration plays a whole celebration (the last stage of k001 to play) and times its
// slowest frame; the counters give the mean frame and how many frames the celebration took.
void Celebrate(benchmark::State& state, bool drawn) {
    MapApp game(-1);
    engine::Engine& engine = game.app().engine();
    engine::FrameRenderer* renderer = engine.renderer();
    double frames = 0, total = 0;
    std::string slowestState;
    const int pendingStage = PendingStage();
    for (auto _ : state) {
        state.PauseTiming();
        {
            ProgressData progress = *ProgressData::LoadProgressData();
            progress.kamonDatas.front().stageStates[static_cast<std::size_t>(pendingStage)] = StageState::Incomplete;
            progress.kamonDatas.front().kamonState = KamonState::Release;
            ProgressData::SaveProgressData(progress);
            PositionData place = *PositionData::LoadPositionData();
            place.isStageClear = true;
            place.clearStageId = pendingStage;
            PositionData::SavePositionData(place);
        }
        engine.LoadSceneNow(std::string(CO::STAGE_SCENE));
        game.app().StepFrame();
        state.ResumeTiming();
        double slowest = 0;
        int count = 0;
        while (game.FlowState() != "Idle" && count < 60 * 20) {
            const auto begin = Clock::now();
            const std::string during = game.FlowState();
            if (drawn) {
                game.app().StepFrame();
            } else {
                engine.SetRenderer(nullptr);
                engine.Step(1.0f / 60.0f);
                engine.SetRenderer(renderer);
            }
            const double ms = Milliseconds(begin);
            if (ms > slowest) {
                slowest = ms;
                slowestState = during;
            }
            total += ms;
            ++count;
        }
        frames += count;
        state.SetIterationTime(slowest / 1000.0);
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["mean_ms"] = total / frames;
    state.SetLabel("slowest in " + slowestState);
}

void BM_CelebrationSlowestFrameUpdateOnly(benchmark::State& state) { Celebrate(state, false); }
BENCHMARK(BM_CelebrationSlowestFrameUpdateOnly)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(5);

void BM_CelebrationSlowestFrameDrawn(benchmark::State& state) { Celebrate(state, true); }
BENCHMARK(BM_CelebrationSlowestFrameDrawn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// From the touch of the tile left to play to the end of the puzzle's first frame, and from the retire's "yes" to
// the end of the map's first frame; frames counted from the touch or the answer.
void BM_MapToPuzzleToMap(benchmark::State& state) {
    MapApp game(-1);
    engine::Engine& engine = game.app().engine();
    double toPuzzleFrames = 0, toMapFrames = 0, toPuzzleMs = 0, toMapMs = 0;
    const std::string tile = "Stage" + std::to_string(PendingStage());
    for (auto _ : state) {
        state.PauseTiming();
        engine.LoadSceneNow(std::string(CO::STAGE_SCENE));
        game.Frames(3);
        state.ResumeTiming();
        auto begin = Clock::now();
        engine.Find(tile)->GetComponent<engine::Button>()->Press();
        toPuzzleFrames += game.FramesToNextScene();
        toPuzzleMs += Milliseconds(begin);
        state.PauseTiming();
        game.Frames(3);
        engine.Find("RetireButton")->GetComponent<engine::Button>()->Press();
        game.Frames(2);
        state.ResumeTiming();
        begin = Clock::now();
        engine.FindComponent<DialogHandler>()->_okButton->Press();
        toMapFrames += game.FramesToNextScene();
        toMapMs += Milliseconds(begin);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["to_puzzle_ms"] = toPuzzleMs / n;
    state.counters["to_puzzle_frames"] = toPuzzleFrames / n;
    state.counters["to_map_ms"] = toMapMs / n;
    state.counters["to_map_frames"] = toMapFrames / n;
}
BENCHMARK(BM_MapToPuzzleToMap)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();

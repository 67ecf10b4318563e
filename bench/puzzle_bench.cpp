// Speed of the puzzle screen, headless on the software renderer with the shipped content: an idle
// frame, the frame in which the clear flash starts (400 tile sequences), how many frames a key
// press takes to reach the screen, and what the frames of a move and of a cursor step cost.
//
// Run: build/release/puzzle_bench

#include <benchmark/benchmark.h>


#include "BenchGame.h"
#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "records/PositionData.h"
#include "puzzle/TileController.h"
#include "puzzle/TilesAreaController.h"

namespace {

// The game opened on a shipped stage.
class PuzzleApp : public BenchGame {
public:
    PuzzleApp()
        : BenchGame(
              [] {
                  PositionData place;
                  place.sceneName = "PazzleScene";
                  place.kamonName = "k007";
                  place.stageId = 1;
                  PositionData::SavePositionData(place);
              },
              10) {}
    // False, with the benchmark skipped, when the stored stage did not open (the content changed).
    bool Opened(benchmark::State& state) {
        if (app().engine().Find("TilesArea") == nullptr) {
            state.SkipWithError("stage 1 of k007 is not a puzzle to play: choose another in puzzle_bench.cpp");
            return false;
        }
        return true;
    }
    TilesAreaController& tiles() {
        return *app().engine().Find("TilesArea")->GetComponent<TilesAreaController>();
    }
};

void BM_IdlePuzzleFrame(benchmark::State& state) {
    PuzzleApp game;
    if (!game.Opened(state)) {
        return;
    }
    for (auto _ : state) {
        game.app().StepFrame();
    }
}
BENCHMARK(BM_IdlePuzzleFrame)->Unit(benchmark::kMicrosecond);

// The clear flash: every tile starts its sequence, timed by its distance from the cursor, then the
// frame runs (tweens, drawing).
void BM_ClearFlashFrame(benchmark::State& state) {
    PuzzleApp game;
    if (!game.Opened(state)) {
        return;
    }
    TilesAreaController& tiles = game.tiles();
    for (auto _ : state) {
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                tiles.StartAnime(x, y, std::sqrt(static_cast<float>(x * x + y * y)) * CO::ALL_SOLVED_START_DELAY);
            }
        }
        game.app().StepFrame();
        state.PauseTiming();
        for (int i = 0; i < 120; ++i) {
            game.app().StepFrame();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClearFlashFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// Frames from a key going down to its tile showing the change on screen.
void BM_KeyPressToDrawnTile(benchmark::State& state) {
    PuzzleApp game;
    if (!game.Opened(state)) {
        return;
    }
    TilesAreaController& tiles = game.tiles();
    double frames = 0;
    for (auto _ : state) {
        const Board::State before = tiles.tile(0, 0).tileStatus();
        game.app().engine().input().Queue(engine::KeyEvent{"X", true});
        int n = 0;
        while (tiles.tile(0, 0).tileStatus() == before && n < 10) {
            game.app().StepFrame();  // the change is drawn at the end of the frame that made it
            ++n;
        }
        frames = n;
        game.app().engine().input().Queue(engine::KeyEvent{"X", false});
        game.app().StepFrame();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_KeyPressToDrawnTile)->Unit(benchmark::kMillisecond)->Iterations(20);

// The frames of one move at 1920x1080: the fill key's press (the cell and its lines change and are
// drawn in part) and its release, then the same again to empty the cell.
void BM_MoveFrames(benchmark::State& state) {
    PuzzleApp game;
    if (!game.Opened(state)) {
        return;
    }
    engine::InputSystem& input = game.app().engine().input();
    for (auto _ : state) {
        input.Queue(engine::KeyEvent{"Z", true});
        game.app().StepFrame();
        input.Queue(engine::KeyEvent{"Z", false});
        game.app().StepFrame();
    }
    state.counters["frames"] = 2;
}
BENCHMARK(BM_MoveFrames)->Unit(benchmark::kMicrosecond)->Iterations(400);

// The frames of one cursor step: the arrow's press and release.
void BM_CursorStepFrames(benchmark::State& state) {
    PuzzleApp game;
    if (!game.Opened(state)) {
        return;
    }
    engine::InputSystem& input = game.app().engine().input();
    int step = 0;
    for (auto _ : state) {
        const char* key = (step++ / 10) % 2 == 0 ? "Right" : "Left";
        input.Queue(engine::KeyEvent{key, true});
        game.app().StepFrame();
        input.Queue(engine::KeyEvent{key, false});
        game.app().StepFrame();
    }
}
BENCHMARK(BM_CursorStepFrames)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace

BENCHMARK_MAIN();

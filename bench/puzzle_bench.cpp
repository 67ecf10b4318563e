// Speed of the puzzle screen, headless on the software renderer with the shipped content: an idle
// frame, the frame in which the clear flash starts (400 tile sequences), and how many frames a key
// press takes to reach the screen.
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
                  place.kamonName = "k003";
                  place.stageId = 12;
                  PositionData::SavePositionData(place);
              },
              10) {}
    TilesAreaController& tiles() {
        return *app().engine().Find("TilesArea")->GetComponent<TilesAreaController>();
    }
};

void BM_IdlePuzzleFrame(benchmark::State& state) {
    PuzzleApp game;
    for (auto _ : state) {
        game.app().StepFrame();
    }
}
BENCHMARK(BM_IdlePuzzleFrame)->Unit(benchmark::kMicrosecond);

// The clear flash: every tile starts its sequence, timed by its distance from the cursor, then the
// frame runs (tweens, drawing).
void BM_ClearFlashFrame(benchmark::State& state) {
    PuzzleApp game;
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

}  // namespace

BENCHMARK_MAIN();

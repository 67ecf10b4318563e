// Speed of the puzzle screen, headless on the software renderer with the shipped content: an idle
// frame, the frame in which the clear flash starts (400 tile sequences), and how many frames a key
// press takes to reach the screen.
//
// Run: build/release/puzzle_bench

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "engine/sdl/SdlApp.h"
#include "frame/AppSetup.h"
#include "frame/PositionData.h"
#include "puzzle/TileController.h"
#include "puzzle/TilesAreaController.h"
#include "scenes/GameScenes.h"

namespace {

// The game in a headless app, opened on a shipped stage, with its store in a temporary folder.
class PuzzleApp {
public:
    PuzzleApp() {
        std::random_device device;
        m_folder = std::filesystem::temp_directory_path() / ("kenmora-bench-" + std::to_string(device()));
        AppSetup::InstallPreferences(m_folder.string());
        AppSetup::InstallResources(KENMORA_BENCH_ASSETS);
        PositionData place;
        place.sceneName = "PazzleScene";
        place.kamonName = "k003";
        place.stageId = 12;
        PositionData::SavePositionData(place);
        engine::AppOptions options;
        options.headless = true;
        options.frames = 1;
        m_app = std::make_unique<engine::SdlApp>(options);
        scenes::RegisterGameScenes(m_app->engine());
        m_app->engine().LoadSceneNow(std::string(CO::TITLE_SCENE));
        for (int i = 0; i < 10; ++i) {
            m_app->StepFrame();
        }
    }
    ~PuzzleApp() {
        m_app.reset();
        engine::Preferences::Install(nullptr);
        std::filesystem::remove_all(m_folder);
    }
    engine::SdlApp& app() { return *m_app; }
    TilesAreaController& tiles() {
        return *m_app->engine().Find("TilesArea")->GetComponent<TilesAreaController>();
    }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<engine::SdlApp> m_app;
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

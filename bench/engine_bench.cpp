// Speed of the engine's frame: the update of a busy puzzle-sized scene without drawing, a software-
// rendered full-HD frame of 500 images, and a frame whose screen did not change.
//
// Run: build/release/engine_bench

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/rx/Watchers.h"
#include "engine/sdl/SdlApp.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiBuilder.h"

namespace {

using namespace engine;

// 500 images on a canvas: 20 rows of 25.
std::vector<Image*> Grid(GameObject& canvas) {
    std::vector<Image*> images;
    for (int i = 0; i < 500; ++i) {
        const float x = -900 + static_cast<float>(i % 25) * 72;
        const float y = 480 - static_cast<float>(i / 25) * 50;
        images.push_back(&ui::MakeImage(canvas, "tile", {x, y}, {64, 44}, Color::Bytes(40, 40, 40 + i % 200)));
    }
    return images;
}

// A flash like a tile's: wait, fade in, hold, fade out.
void Flash(TweenManager& tweens, Image& image, float delay) {
    auto sequence = tweens.CreateSequence();
    sequence->AppendInterval(delay)
        .Append(tweens.To<float>(
            &image, [&image] { return image.color().a; }, [&image](const float& a) { image.SetAlpha(a); }, 0.5f, 30))
        .AppendInterval(0.4f)
        .Append(tweens.To<float>(
            &image, [&image] { return image.color().a; }, [&image](const float& a) { image.SetAlpha(a); }, 0.0f, 30));
}

void BM_UpdateBusyScene(benchmark::State& state) {
    Engine engine;
    GameObject* canvas = nullptr;
    engine.RegisterScene("Bench", [&](Scene& scene) { canvas = &ui::MakeCanvas(scene); });
    engine.LoadSceneNow("Bench");
    auto images = Grid(*canvas);
    engine.tweens().SetCapacity(1300, 500);
    std::vector<int> cells(441, 0);
    for (int i = 0; i < 441; ++i) {
        engine.watchers().ObserveEveryValueChanged<int>(images[static_cast<size_t>(i)], [&cells, i] { return cells[static_cast<size_t>(i)]; },
                                                        [](const int&) {});
    }
    for (int i = 0; i < 400; ++i) {
        Flash(engine.tweens(), *images[static_cast<size_t>(i)], 0.0f);
    }
    engine.Step(1.0f / 60.0f);
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
    }
    state.counters["sequences"] = static_cast<double>(engine.tweens().activeSequences());
}
BENCHMARK(BM_UpdateBusyScene)->Unit(benchmark::kMicrosecond)->Iterations(1500);

void BM_SoftwareFrameOf500Images(benchmark::State& state) {
    AppOptions options;
    options.headless = true;
    options.frames = 1;
    SdlApp app(options);
    std::vector<Image*> images;
    app.engine().RegisterScene("Bench", [&](Scene& scene) { images = Grid(ui::MakeCanvas(scene)); });
    app.engine().LoadSceneNow("Bench");
    app.StepFrame();
    float alpha = 1;
    for (auto _ : state) {
        alpha = alpha > 0.5f ? 0.4f : 0.9f;
        images[0]->SetAlpha(alpha);  // one change is enough to redraw the whole screen
        app.StepFrame();
    }
}
BENCHMARK(BM_SoftwareFrameOf500Images)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
    AppOptions options;
    options.headless = true;
    options.frames = 1;
    SdlApp app(options);
    app.engine().RegisterScene("Bench", [&](Scene& scene) { Grid(ui::MakeCanvas(scene)); });
    app.engine().LoadSceneNow("Bench");
    app.StepFrame();
    for (auto _ : state) {
        app.StepFrame();
    }
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

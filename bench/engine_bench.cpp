// Speed of the engine's frame: the update of a busy puzzle-sized scene without drawing, a software-
// rendered full-HD frame of 500 images, a frame whose screen did not change, and two software
// frames of the game's heaviest kinds: a board of 400 plain cells with crosses fading (a clear's
// fade), and a large turned light fading over a still screen (the map's celebration).
//
// Run: build/release/engine_bench

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/rx/Watchers.h"
#include "engine/sdl/SdlApp.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"

namespace {

using namespace engine;

// A full-HD software screen, stepped frame by frame.
AppOptions Headless() {
    AppOptions options;
    options.headless = true;
    options.frames = 1;
    return options;
}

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
    SdlApp app(Headless());
    std::vector<Image*> images;
    app.engine().RegisterScene("Bench", [&](Scene& scene) { images = Grid(ui::MakeCanvas(scene)); });
    app.engine().LoadSceneNow("Bench");
    app.StepFrame();
    float alpha = 1;
    for (auto _ : state) {
        alpha = alpha > 0.5f ? 0.4f : 0.9f;
        images[0]->SetAlpha(alpha);  // one image changes: a software surface draws its place again
        app.StepFrame();
    }
}
BENCHMARK(BM_SoftwareFrameOf500Images)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
    SdlApp app(Headless());
    app.engine().RegisterScene("Bench", [&](Scene& scene) { Grid(ui::MakeCanvas(scene)); });
    app.engine().LoadSceneNow("Bench");
    app.StepFrame();
    for (auto _ : state) {
        app.StepFrame();
    }
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

// A canvas covered by an opaque paper colour, as the game's screens are.
GameObject& PaperCanvas(Scene& scene) {
    GameObject& canvas = ui::MakeCanvas(scene);
    ui::MakeStretched(canvas, "paper").AddComponent<Image>().SetColor(Color::Bytes(240, 235, 225));
    return canvas;
}

// A picture of texels x texels in one dark colour, partly see-through, with a transparent border.
std::shared_ptr<const Sprite> Picture(int texels) {
    auto image = std::make_shared<PixelImage>(texels, texels);
    for (int y = 1; y + 1 < texels; ++y) {
        for (int x = 1; x + 1 < texels; ++x) {
            image->SetPixel(x, y, Color::Bytes(30, 30, 30, (x + y) % 3 == 0 ? 128 : 255));
        }
    }
    const float side = static_cast<float>(texels);
    return std::make_shared<const Sprite>(Sprite{"picture", image, {0, 0, side, side}});
}

// 20 x 20 cells of 46 px: each a one-texel plain picture with a cross over half of them, all in
// a group whose alpha changes every frame.
void BM_SoftwareFadingBoard(benchmark::State& state) {
    SdlApp app(Headless());
    CanvasGroup* group = nullptr;
    app.engine().RegisterScene("Bench", [&](Scene& scene) {
        GameObject& canvas = PaperCanvas(scene);
        GameObject& board = ui::MakeStretched(canvas, "board");
        group = &board.AddComponent<CanvasGroup>();
        auto plain = std::make_shared<PixelImage>(1, 1);
        plain->SetPixel(0, 0, Color::Bytes(250, 245, 235));
        const auto cell = std::make_shared<const Sprite>(Sprite{"plain", plain, {0, 0, 1, 1}});
        const auto cross = Picture(64);
        for (int i = 0; i < 400; ++i) {
            const Vec2 at{-460 + static_cast<float>(i % 20) * 46.3f, 440 - static_cast<float>(i / 20) * 46.3f};
            ui::MakeImage(board, "cell", at, {45, 45}, Color::White(), cell);
            if (i % 2 == 0) {
                ui::MakeImage(board, "cross", at, {40, 40}, Color::White(), cross);
            }
        }
    });
    app.engine().LoadSceneNow("Bench");
    app.StepFrame();
    float alpha = 1;
    for (auto _ : state) {
        alpha = alpha > 0.2f ? alpha - 0.01f : 1.0f;
        group->SetAlpha(alpha);
        app.StepFrame();
    }
}
BENCHMARK(BM_SoftwareFadingBoard)->Unit(benchmark::kMillisecond);

// A 256 x 256 picture turned a little more each frame and fading, 1400 px across, over a still
// screen of a paper and a large picture.
void BM_SoftwareTurnedLight(benchmark::State& state) {
    SdlApp app(Headless());
    Image* light = nullptr;
    app.engine().RegisterScene("Bench", [&](Scene& scene) {
        GameObject& canvas = PaperCanvas(scene);
        ui::MakeImage(canvas, "crest", {-400, 0}, {900, 900}, Color::White(), Picture(500));
        light = &ui::MakeImage(canvas, "light", {-400, 0}, {1000, 1000}, Color::Bytes(255, 196, 84), Picture(256));
        light->SetRaycastTarget(false);
    });
    app.engine().LoadSceneNow("Bench");
    app.StepFrame();
    float turn = 0;
    for (auto _ : state) {
        turn += 1.5f;
        light->rect().SetRotationZ(turn);
        light->SetAlpha(0.3f + 0.5f * static_cast<float>(static_cast<int>(turn) % 2));
        app.StepFrame();
    }
}
BENCHMARK(BM_SoftwareTurnedLight)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

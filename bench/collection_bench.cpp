// Speed of the collection list, headless on the software renderer with the shipped crests, every one
// of them unlocked so that every cell loads its 25 pictures: one frame while the list is flung from
// top to bottom (update only, and drawn), the slowest update frame of such a fling (which includes
// the image routines of the cells that came into view), and how many textures the list draws from.
//
// Run: build/release/collection_bench

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "BenchGame.h"
#include "const/CO.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "records/GameMaster.h"
#include "records/ProgressData.h"

namespace {

// The game with every crest unlocked, the collection open.
class CollectionApp : public BenchGame {
public:
    CollectionApp() : BenchGame(UnlockEveryCrest, 3) {
        app().engine().input().Queue(engine::KeyEvent{"Return", true});
        Frames(1);
        app().engine().input().Queue(engine::KeyEvent{"Return", false});
        Frames(40);
    }
    static void UnlockEveryCrest() {
        ProgressData progress;
        progress.points = 100;
        const auto master = GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME);
        for (const KamonMaster& crest : master->kamonMasters) {
            KamonData data;
            data.kamonName = crest.kamonName;
            data.kamonState = KamonState::Release;
            data.stageStates.assign(crest.stageKind.size(), StageState::Incomplete);
            progress.kamonDatas.push_back(data);
        }
        ProgressData::SaveProgressData(progress);
    }
    engine::ListView& list() { return *app().engine().FindComponent<engine::ListView>(); }
    // Moves the list on as a fling does: 90 units a frame, from the top again after the bottom.
    void Fling() {
        engine::ListView& view = list();
        const float max = view.contentHeight() - view.viewportHeight();
        view.SetScrollPosition(view.scrollPosition() + 90 > max ? 0 : view.scrollPosition() + 90);
    }
};

void BM_ListFlingFrameUpdateOnly(benchmark::State& state) {
    CollectionApp game;
    engine::Engine& engine = game.app().engine();
    engine.SetRenderer(nullptr);
    double slowest = 0;
    for (auto _ : state) {
        game.Fling();
        const auto begin = std::chrono::steady_clock::now();
        engine.Step(1.0f / 60.0f);
        slowest = std::max(slowest, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    state.counters["slowest_us"] = slowest;
}
BENCHMARK(BM_ListFlingFrameUpdateOnly)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_ListFlingFrameDrawn(benchmark::State& state) {
    CollectionApp game;
    for (auto _ : state) {
        game.Fling();
        game.app().StepFrame();
    }
}
BENCHMARK(BM_ListFlingFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(200);

// The distinct images (textures) the collection's visible images draw from.
void CountImages(const engine::GameObject& object, std::set<const void*>& images, int& drawn) {
    if (!object.activeSelf()) {
        return;
    }
    if (const auto* image = object.GetComponent<engine::Image>(); image != nullptr && image->sprite()) {
        images.insert(image->sprite()->texture.get());
        ++drawn;
    }
    for (const auto& child : object.children()) {
        CountImages(*child, images, drawn);
    }
}

void BM_ListTextures(benchmark::State& state) {
    CollectionApp game;
    std::set<const void*> images;
    int drawn = 0;
    for (auto _ : state) {
        images.clear();
        drawn = 0;
        CountImages(*game.app().engine().Find("KamonList"), images, drawn);
    }
    state.counters["textures"] = static_cast<double>(images.size());
    state.counters["sprites_drawn"] = drawn;
}
BENCHMARK(BM_ListTextures)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

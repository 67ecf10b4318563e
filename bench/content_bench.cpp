// Speed of the stage checker: one 20-cell line, one whole stage, and every shipped stage.
//
// Run: build/release/content_bench

#include <benchmark/benchmark.h>

#include <random>

#include "LineSolver.h"
#include "StageRating.h"
#include "const/CO.h"
#include "engine/res/FileResources.h"
#include "engine/sdl/SdlImages.h"
#include "records/GameMaster.h"
#include "model/LevelLoader.h"

namespace {

// The generator's seed is fixed, so each run measures the same lines and timings can be compared
// between builds.
std::vector<std::vector<bool>> RandomLines(int count) {
    std::mt19937 random(5);
    std::vector<std::vector<bool>> lines;
    for (int i = 0; i < count; ++i) {
        std::vector<bool> line(20);
        // A vector<bool> hands out temporary proxy objects, which a plain auto& could not bind to.
        for (auto&& cell : line) {
            // Remainders 1 and 2 fill the cell and 0 leaves it empty, so about two cells in three
            // are filled.
            cell = random() % 3 != 0;
        }
        lines.push_back(line);
    }
    return lines;
}

// Solving a line from nothing known, and from a third of its cells known.
void BM_SolveLine(benchmark::State& state) {
    const auto lines = RandomLines(256);
    std::vector<checker::Clue> clues;
    for (const auto& line : lines) {
        clues.push_back(checker::ClueOf(line));
    }
    std::size_t i = 0;
    const bool partly = state.range(0) != 0;
    for (auto _ : state) {
        const std::size_t k = i++ % lines.size();
        // Made anew in each pass so that no solved cells carry over; this small cost is part of
        // the measured time.
        std::vector<checker::Cell> cells(20, checker::Cell::Unknown);
        if (partly) {
            // Reveals cells 0, 3, ... 18, seven of the 20, copied from the line the clue came from
            // so that they cannot contradict it.
            for (std::size_t c = 0; c < 20; c += 3) {
                cells[c] = lines[k][c] ? checker::Cell::Filled : checker::Cell::Empty;
            }
        }
        benchmark::DoNotOptimize(checker::SolveLine(clues[k], cells));
    }
}
BENCHMARK(BM_SolveLine)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// Every shipped stage, or only those the player solves (not the ones shown open).
std::vector<std::vector<bool>> ShippedStages(bool playedOnly = false) {
    engine::Resources::Install(
        std::make_shared<engine::FileResources>(KENMORA_BENCH_ASSETS, engine::DecodeImageFile));
    const auto master = GameMaster::LoadGameMaster(CO::MASTER_FILE_NAME);
    std::vector<std::vector<bool>> stages;
    for (const KamonMaster& crest : master->kamonMasters) {
        for (int stage = 0; stage < 25; ++stage) {
            const StageKind kind = crest.stageKind[static_cast<size_t>(stage)];
            if (playedOnly && kind != StageKind::Target && kind != StageKind::TargetHanten) {
                continue;
            }
            const Level level = LevelLoader::load(crest.kamonName, stage, kind == StageKind::TargetHanten);
            std::vector<bool> cells;
            for (const Board::State s : level.map()) {
                cells.push_back(s == Board::State::Box);
            }
            stages.push_back(cells);
        }
    }
    return stages;
}

// The time an iteration spends on each of `stages`.
benchmark::Counter PerStage(std::size_t stages) {
    return benchmark::Counter(static_cast<double>(stages),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The checker over every shipped stage (loading excluded).
void BM_CheckAllShippedStages(benchmark::State& state) {
    const auto stages = ShippedStages();
    for (auto _ : state) {
        int solvable = 0;
        for (const auto& stage : stages) {
            solvable += checker::CheckStage(20, 20, stage).solvable;
        }
        benchmark::DoNotOptimize(solvable);
    }
    state.counters["stages"] = static_cast<double>(stages.size());
    state.counters["per stage"] = PerStage(stages.size());
}
BENCHMARK(BM_CheckAllShippedStages)->Unit(benchmark::kMillisecond);

// What the content tool asks of each stage the player solves: the check and the rating. The time
// per stage is the "per stage" counter.
void BM_CheckAndRatePlayedStages(benchmark::State& state) {
    const auto stages = ShippedStages(true);
    for (auto _ : state) {
        int rated = 0;
        for (const auto& stage : stages) {
            rated += checker::CheckStage(20, 20, stage).solvable;
            rated += checker::Rating(stage, 20);
        }
        benchmark::DoNotOptimize(rated);
    }
    state.counters["stages"] = static_cast<double>(stages.size());
    state.counters["per stage"] = PerStage(stages.size());
}
BENCHMARK(BM_CheckAndRatePlayedStages)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

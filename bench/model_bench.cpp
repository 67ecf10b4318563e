// Speed of the puzzle model: one move with its durable record write at several history sizes, a
// move that crosses the rest of its row, and re-checking one cell's lines.
//
// Run: build/release/model_bench   (the README names the build step)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "BenchFolder.h"
#include "engine/platform/BufferedPreferencesStore.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SqlitePreferencesStore.h"
#include "model/Picmi.h"
#include "records/StoredPazzle.h"

namespace {

using State = Board::State;
using Clock = std::chrono::steady_clock;

// A 20x20 solution: a filled disc with a hollow, so no line is satisfied by accident.
BoardMap Disc() {
    std::vector<State> cells;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const double d = std::hypot(x - 9.5, y - 9.5);
            cells.push_back(d < 9 && d > 3 ? State::Box : State::Nothing);
        }
    }
    return BoardMap(20, 20, cells);
}

// A real preferences database in a fresh temporary folder behind the buffer the game puts in front
// of it, installed for the benchmark's life.
class BenchStore {
public:
    BenchStore() {
        engine::Preferences::Install(std::make_shared<engine::BufferedPreferencesStore>(
            std::make_shared<engine::SqlitePreferencesStore>(m_folder.path() / "prefs.sqlite3")));
    }

private:
    BenchFolder m_folder;
};

// Grows the game's history to entries changes by toggling crosses on cells off the picture.
void GrowHistory(Picmi& game, int entries) {
    BoardState::WriteBatch batch(const_cast<BoardState&>(game.boardState()));
    while (static_cast<int>(game.boardState().undoQueue().size()) < entries) {
        const State next = game.stateAt(0, 0) == State::Cross ? State::Nothing : State::Cross;
        game.saveState();
        game.setState(0, 0, next);
    }
}

void ReportMedian(benchmark::State& state, std::vector<double>& micros) {
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
}

// One player action that changes one cell, with its record write, at a given history size.
void BM_SetStateWithHistory(benchmark::State& state) {
    BenchStore store;
    Picmi game(Disc(), "bench", 0, true, &StoredPazzle::Get());
    GrowHistory(game, static_cast<int>(state.range(0)));
    std::vector<double> micros;
    for (auto _ : state) {
        const State next = game.stateAt(19, 0) == State::Cross ? State::Nothing : State::Cross;
        const auto start = Clock::now();
        game.saveState();
        game.setState(19, 0, next);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    ReportMedian(state, micros);
}
BENCHMARK(BM_SetStateWithHistory)->Arg(0)->Arg(1000)->Arg(10000)->Iterations(300)->Unit(benchmark::kMicrosecond);

// Filling the last missing box of a row, which crosses the row's other 19 undecided cells.
void BM_FillLastCellOfRow(benchmark::State& state) {
    BenchStore store;
    std::vector<State> cells(400, State::Nothing);
    for (int y = 0; y < 20; ++y) {
        cells[static_cast<size_t>(y * 20 + (y * 7) % 20)] = State::Box;
    }
    Picmi game(BoardMap(20, 20, cells), "bench", 0, true, &StoredPazzle::Get());
    GrowHistory(game, 1000);
    const int y = 5;
    const int x = (y * 7) % 20;
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = Clock::now();
        game.saveState();
        game.setState(x, y, State::Box);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        state.PauseTiming();
        game.loadState();
        state.ResumeTiming();
    }
    ReportMedian(state, micros);
}
BENCHMARK(BM_FillLastCellOfRow)->Iterations(300)->Unit(benchmark::kMicrosecond);

// Re-checking the column and row of one changed cell.
void BM_StreaksUpdate(benchmark::State& state) {
    BenchStore store;
    const BoardMap map = Disc();
    BoardState grid(20, 20, "bench", 0, nullptr);
    std::mt19937 random(3);
    for (int i = 0; i < 150; ++i) {
        const int x = static_cast<int>(random() % 20);
        const int y = static_cast<int>(random() % 20);
        grid.set(x, y, map.get(x, y) == State::Box ? State::Box : State::Cross);
    }
    Streaks streaks(map, grid);
    int i = 0;
    for (auto _ : state) {
        streaks.update(i % 20, (i * 7) % 20);
        ++i;
    }
}
BENCHMARK(BM_StreaksUpdate)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();

// Timings of the puzzles: the hiding step of each variant (over random
// states, and with the first piece on the square that admits the fewest
// placements), a whole puzzle set-up (hiding, counting, drawing the counts)
// with its 99th percentile, and a menu pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "puzzles/variant.h"
#include "screen/headless_runtime.h"
#include "shell/main_program.h"

namespace {

using marv::Game;
using marv::HeadlessRuntime;
using marv::RandomSource;
using marv::Variant;

const Variant* const kVariants[] = {&marv::kChessVariant, &marv::kMakrukVariant, &marv::kXiangqiVariant,
                                    &marv::kShogiVariant};

// Random states whose first two picks put the first piece on (file, row).
std::vector<std::uint32_t> statesPlacingFirstOn(const Variant& v, int file, int row, std::size_t wanted) {
  std::vector<std::uint32_t> states;
  for (std::uint32_t s = 0; states.size() < wanted && s <= RandomSource::kMask; s += 7919) {
    RandomSource random;
    random.setState(s);
    const int f = 1 + static_cast<int>(std::floor(v.files * random.next()));
    const int r = 1 + static_cast<int>(std::floor(v.rows * random.next()));
    if (f == file && r == row) states.push_back(s);
  }
  return states;
}

void BM_Hiding(benchmark::State& state) {
  const Variant& v = *kVariants[state.range(0)];
  HeadlessRuntime rt;
  Game g(rt);
  marv::startUp(g);
  std::uint32_t seed = 1;
  for (auto _ : state) {
    rt.random().setState(seed = seed * 2654435761u & RandomSource::kMask);
    marv::hidePieces(g, v);
  }
  state.SetLabel(std::string(v.name));
}
BENCHMARK(BM_Hiding)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The first piece on the square with the fewest accepted placements: b7 in
// chess, c6 in makruk, b8 in shogi (xiangqi redraws every piece).
void BM_HidingHardestFirstSquare(benchmark::State& state) {
  struct Hardest {
    const Variant* variant;
    int file, row;
  };
  const Hardest cases[] = {{&marv::kChessVariant, 2, 2}, {&marv::kMakrukVariant, 3, 3}, {&marv::kShogiVariant, 2, 2}};
  const Hardest& c = cases[state.range(0)];
  const auto states = statesPlacingFirstOn(*c.variant, c.file, c.row, 64);
  HeadlessRuntime rt;
  Game g(rt);
  marv::startUp(g);
  std::size_t i = 0;
  for (auto _ : state) {
    rt.random().setState(states[i++ % states.size()]);
    marv::hidePieces(g, *c.variant);
  }
  state.SetLabel(std::string(c.variant->name));
}
BENCHMARK(BM_HidingHardestFirstSquare)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// One whole set-up per repetition, so that the repetitions give the spread.
void BM_PuzzleSetUp(benchmark::State& state) {
  const Variant& v = *kVariants[state.range(0)];
  static std::uint32_t seed = 12345;
  for (auto _ : state) {
    HeadlessRuntime rt;
    Game g(rt);
    marv::startUp(g);
    rt.setScreenMode();
    rt.random().setState(seed = seed * 2654435761u & RandomSource::kMask);
    const auto start = std::chrono::steady_clock::now();
    try {
      marv::playPuzzle(g, v);  // runs until it waits for the first key
    } catch (const marv::ScriptExhausted&) {
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetLabel(std::string(v.name));
}
BENCHMARK(BM_PuzzleSetUp)
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(500)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->ComputeStatistics("p99",
                        [](const std::vector<double>& v) {
                          std::vector<double> sorted = v;
                          std::sort(sorted.begin(), sorted.end());
                          return sorted[sorted.size() * 99 / 100];
                        })
    ->Unit(benchmark::kMillisecond);

void BM_MenuPass(benchmark::State& state) {
  HeadlessRuntime rt;
  Game g(rt);
  marv::startUp(g);
  for (auto _ : state) marv::menuPass(g);
}
BENCHMARK(BM_MenuPass)->Unit(benchmark::kMicrosecond);

}  // namespace

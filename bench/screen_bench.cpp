// Timings of the screen runtime's hot paths: clearing the page and printing
// a row of text, both done on every menu pass.
#include <benchmark/benchmark.h>

#include "screen/headless_runtime.h"

namespace {

void BM_ClearScreen(benchmark::State& state) {
  marv::HeadlessRuntime rt;
  for (auto _ : state) rt.clearScreen();
}
BENCHMARK(BM_ClearScreen);

void BM_PrintFullRow(benchmark::State& state) {
  marv::HeadlessRuntime rt;
  const std::string row(80, 'x');
  for (auto _ : state) {
    rt.moveCursor(2, 1);
    rt.printText(row);
  }
}
BENCHMARK(BM_PrintFullRow);

}  // namespace

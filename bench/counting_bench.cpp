// Timings of the attack counters: one puzzle's worth of counter calls for
// each variant, its pieces on fixed squares that reach edges, corners and
// the centre. The counts only add, so the grid keeps rising (and wraps, as
// 16-bit counts do) from one iteration to the next; nothing reads it here.
#include <benchmark/benchmark.h>

#include <vector>

#include "counting/counters.h"
#include "screen/headless_runtime.h"

namespace {

struct Piece {
  marv::Procedure counter;
  int slot;
  int file;
  int row;
};

// The variant's counters in the order its puzzle calls them.
const std::vector<Piece> kChess{{marv::KINGCOUNT, 1, 2, 7},
                                {marv::QUEENCOUNT, 2, 4, 5},
                                {marv::BISHOPCOUNT, 3, 1, 1},
                                {marv::KNIGHTCOUNT, 4, 6, 3},
                                {marv::ROOKCOUNT, 5, 8, 2}};
const std::vector<Piece> kMakruk{
    {marv::KINGCOUNT, 1, 2, 7}, {marv::SEEDCOUNT, 2, 4, 5}, {marv::KNIGHTCOUNT, 4, 6, 3}, {marv::ROOKCOUNT, 5, 8, 2}};
const std::vector<Piece> kXiangqi{{marv::GENERALCOUNT, 1, 5, 9},
                                  {marv::ADVISORCOUNT, 2, 4, 8},
                                  {marv::ELEPHANTCOUNT, 3, 5, 3},
                                  {marv::HORSECOUNT, 4, 2, 6},
                                  {marv::CHARIOTCOUNT, 5, 9, 1}};
const std::vector<Piece> kShogi{{marv::SHOKINGCOUNT, 1, 9, 1},
                                {marv::SHOBISHOPCOUNT, 3, 3, 4},
                                {marv::SHOROOKCOUNT, 5, 6, 9},
                                {marv::STEEDCOUNT, 6, 1, 7},
                                {marv::DRAGONCOUNT, 7, 5, 5}};

void BM_PuzzleCounters(benchmark::State& state, const std::vector<Piece>& pieces) {
  marv::HeadlessRuntime rt;
  marv::Game g(rt);
  for (const Piece& p : pieces) {
    g.st.slotFile(p.slot) = static_cast<std::int16_t>(p.file);
    g.st.slotRow(p.slot) = static_cast<std::int16_t>(p.row);
  }
  for (auto _ : state) {
    for (const Piece& p : pieces) p.counter(g);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_PuzzleCounters, Chess, kChess);
BENCHMARK_CAPTURE(BM_PuzzleCounters, Makruk, kMakruk);
BENCHMARK_CAPTURE(BM_PuzzleCounters, Xiangqi, kXiangqi);
BENCHMARK_CAPTURE(BM_PuzzleCounters, Shogi, kShogi);

}  // namespace

// Timings of drawing: a whole board with its labels, as each puzzle start
// draws one, and a cell with a picture in it, as the legend draws many.
#include <benchmark/benchmark.h>

#include "drawing/boards.h"
#include "drawing/pictures.h"
#include "screen/headless_runtime.h"
#include "shell/main_program.h"

namespace {

void BM_Board(benchmark::State& state, marv::Procedure board) {
  marv::HeadlessRuntime rt;
  marv::Game game{rt};
  marv::startUp(game);
  for (auto _ : state) board(game);
}
BENCHMARK_CAPTURE(BM_Board, chess, marv::CHESSBOARD);
BENCHMARK_CAPTURE(BM_Board, xiangqi, marv::XIANGQIBOARD);

void BM_CellWithPicture(benchmark::State& state) {
  marv::HeadlessRuntime rt;
  marv::Game game{rt};
  marv::startUp(game);
  game.st.X = 50;
  game.st.Y = 50;
  for (auto _ : state) {
    marv::CELLS(game);
    marv::CHECKER(game);
  }
}
BENCHMARK(BM_CellWithPicture);

}  // namespace

// A slot off its counter's board, with any 16-bit values, adds nothing and
// changes nothing: no cell of any grid (subscript-0 cells included), no
// other variable, not COUNT, and no error dialog.
#include <gtest/gtest.h>

#include <vector>

#include "screen/headless_runtime.h"
#include "tests/counting/counter_catalogue.h"

namespace marv {
namespace {

using testing::Counter;

class CounterOffItsBoard : public ::testing::TestWithParam<Counter> {};

// Just past each edge, zero, negative and the extremes, alone and together.
std::vector<std::pair<int, int>> offBoardSlots(testing::Board b) {
  const testing::BoardSize n = testing::sizeOf(b);
  const int w = n.files, h = n.rows;
  return {{0, 0},           {0, 1},         {1, 0},         {0, h / 2},      {w / 2, 0},      {w + 1, 1},
          {1, h + 1},       {w + 1, h + 1}, {w + 1, h / 2}, {w / 2, h + 1},  {-1, 1},         {1, -1},
          {-1, -1},         {10, 1},        {1, 11},        {-32768, 32767}, {32767, -32768}, {32767, 32767},
          {-32768, -32768}, {-32768, 1},    {1, -32768},    {32767, h},      {w, 32767}};
}

TEST_P(CounterOffItsBoard, AddsNothingAndLeavesCountAlone) {
  const Counter& c = GetParam();
  for (const auto& [file, row] : offBoardSlots(c.board)) {
    HeadlessRuntime rt;
    Game g(rt);
    testing::fillWithMarkers(g.st);
    g.st.slotFile(c.slot) = static_cast<std::int16_t>(file);
    g.st.slotRow(c.slot) = static_cast<std::int16_t>(row);
    const testing::Snapshot before = testing::snapshot(g.st);
    c.proc(g);
    EXPECT_EQ(testing::differences(before, testing::snapshot(g.st)), "")
        << c.name << " with its slot at (" << file << ", " << row << ")";
    EXPECT_TRUE(rt.dialogs().empty()) << c.name << " with its slot at (" << file << ", " << row << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Counters, CounterOffItsBoard, ::testing::ValuesIn(testing::counters()),
                         [](const ::testing::TestParamInfo<Counter>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace marv

// The menu loop of MAIN: each pass clears the screen and the count grids,
// reseeds the random source, draws the four panels with their titles, the
// banner, the help lines and the legend, then polls the keyboard without
// pause. Leans on the runtime and the shared state.
#include <array>
#include <string>

#include "drawing/boards.h"
#include "puzzles/puzzles.h"
#include "shell/legend.h"
#include "shell/main_program.h"

namespace marv {

namespace {

struct PanelFrame {
  Point topBarFrom, topBarTo, rightTo, bottomTo, leftTo, separatorFrom, separatorTo, seed;
};

// The four bars run clockwise from the top-left corner, each after the first
// starting at the pen; the separator closes the header strip that the flood
// fill paints.
constexpr std::array<PanelFrame, 4> kPanels = {{
    {{2, 2}, {122, 4}, {120, 338}, {2, 336}, {4, 2}, {4, 42}, {120, 44}, {20, 20}},
    {{128, 2}, {248, 4}, {246, 338}, {128, 336}, {130, 2}, {130, 42}, {246, 44}, {160, 20}},
    {{254, 2}, {394, 4}, {392, 386}, {254, 384}, {256, 2}, {256, 42}, {392, 44}, {300, 20}},
    {{400, 2}, {637, 4}, {635, 338}, {400, 336}, {402, 2}, {402, 42}, {635, 44}, {440, 20}},
}};
constexpr int kFrameColour = 14;
constexpr int kHeaderColour = 8;

struct MenuText {
  int row;
  int column;
  const char* text;
};

constexpr std::array<MenuText, 4> kTitles = {{
    {2, 4, "1 - Chess"},
    {2, 19, "2 - Makruk"},
    {2, 36, "3 - Xiangqi"},
    {2, 61, "4 - Shogi"},
}};

constexpr std::array<MenuText, 3> kHelp = {{
    {23, 52, "Press number to select game,"},
    {24, 57, "Enter to solution,"},
    {25, 59, "or Esc to exit."},
}};

// The banner: a double-line box round the program's name (code page 437).
const std::array<std::string, 3> kBanner = {
    "\xC9" + std::string(18, '\xCD') + "\xBB",
    "\xBA Marvolentiquaris \xBA",
    "\xC8" + std::string(18, '\xCD') + "\xBC",
};
constexpr int kBannerRow = 23;
constexpr int kBannerColumn = 7;

void printAt(Runtime& rt, const MenuText& t) {
  rt.moveCursor(t.row, t.column);
  rt.printText(t.text);
}

void zeroCountGrids(State& s) {
  for (s.ROW = 1; s.ROW <= 8; ++s.ROW)
    for (s.COL = 1; s.COL <= 8; ++s.COL) s.CHESSCOUNT.set(s.ROW, s.COL, 0);
  for (s.ROW = 1; s.ROW <= 9; ++s.ROW)
    for (s.COL = 1; s.COL <= 10; ++s.COL) s.XIANGQICOUNT.set(s.ROW, s.COL, 0);
  for (s.ROW = 1; s.ROW <= 9; ++s.ROW)
    for (s.COL = 1; s.COL <= 9; ++s.COL) s.SHOGICOUNT.set(s.ROW, s.COL, 0);
}

void drawPanels(Runtime& rt) {
  for (const PanelFrame& p : kPanels) {
    rt.fillBox(p.topBarFrom.x, p.topBarFrom.y, p.topBarTo.x, p.topBarTo.y, kFrameColour);
    rt.fillBox(p.rightTo.x, p.rightTo.y, kFrameColour);
    rt.fillBox(p.bottomTo.x, p.bottomTo.y, kFrameColour);
    rt.fillBox(p.leftTo.x, p.leftTo.y, kFrameColour);
    rt.fillBox(p.separatorFrom.x, p.separatorFrom.y, p.separatorTo.x, p.separatorTo.y, kFrameColour);
    rt.floodFill(p.seed.x, p.seed.y, kHeaderColour, kFrameColour);
  }
}

}  // namespace

void menuPass(Game& g) {
  Runtime& rt = g.rt;
  rt.clearScreen();
  zeroCountGrids(g.st);
  rt.seedRandom(rt.timeOfDay());
  rt.setScreenMode();
  drawPanels(rt);

  rt.setTextColor(14, 8);
  for (const MenuText& t : kTitles) printAt(rt, t);
  for (std::size_t line = 0; line < kBanner.size(); ++line) {
    rt.setTextColor(12, 0);
    rt.moveCursor(kBannerRow + static_cast<int>(line), kBannerColumn);
    rt.printText(kBanner[line]);
  }
  rt.setTextColor(10, 0);
  for (const MenuText& t : kHelp) printAt(rt, t);

  rt.setTextColor(11, 0);
  g.st.CF = 7;
  drawLegend(g);
}

namespace {

struct VariantKey {
  const char* key;
  Procedure board;
  Procedure puzzle;
};

constexpr std::array<VariantKey, 4> kVariantKeys = {{
    {"1", CHESSBOARD, CHESS},
    {"2", MAKRUKBOARD, MAKRUK},
    {"3", XIANGQIBOARD, XIANGQI},
    {"4", SHOGIBOARD, SHOGI},
}};

// Polls until a variant key or Escape; returns the variant chosen.
const VariantKey& awaitMenuKey(Runtime& rt) {
  for (;;) {
    const std::string key = rt.pollKey();
    for (const VariantKey& v : kVariantKeys)
      if (key == v.key) return v;
    if (key == kKeyEscape) rt.endWithPrompt();
  }
}

}  // namespace

void menuLoop(Game& g) {
  for (;;) {
    menuPass(g);
    const VariantKey& chosen = awaitMenuKey(g.rt);
    g.rt.clearScreen();
    chosen.board(g);
    chosen.puzzle(g);
  }
}

}  // namespace marv

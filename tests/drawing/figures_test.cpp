// Every glyph and piece picture against the figures it must show: its exact
// pixels in its own colour variable and nothing else, its bounding box,
// symmetry, pieces and plinth, recolouring by a second drawing, runs along
// chosen rows and columns, and clipping at the page edge. Also which glyph
// procedure each character names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <queue>
#include <utility>

#include "screen/headless_runtime.h"
#include "tests/drawing/figure_table.h"
#include "tests/support/page_probe.h"

namespace marv {
namespace {

using testing::allFigures;
using testing::changed;
using testing::colourOf;
using testing::Figure;
using testing::PixelSet;
using testing::rect;
using testing::Symmetry;

constexpr int kBackground = 5;
constexpr int kOriginX = 200;
constexpr int kOriginY = 150;

// A page on which a figure is drawn once, with the three colour variables
// of the glyphs and pictures set apart from each other and from the page.
struct Drawing {
  // Filling the whole page with kBackground means any pixel a figure writes in colour 10, 11 or 12
  // differs from the snapshot taken before drawing, so `changed` returns exactly the figure's
  // pixels.
  Drawing() {
    rt.fillBox(0, 0, kPageWidth - 1, kPageHeight - 1, kBackground);
    game.st.CN = 10;
    game.st.CK = 11;
    game.st.CF = 12;
  }
  // The procedures read their origin from X and Y in the state, so these must be set before the
  // call.
  void draw(const Figure& f, int x, int y) {
    game.st.X = static_cast<std::int16_t>(x);
    game.st.Y = static_cast<std::int16_t>(y);
    f.draw(game);
  }
  // Picks the figure's colour member through the pointer that colourOf gives for its kind; the
  // reference lets a test change that colour before drawing.
  std::int16_t& colour(const Figure& f) { return game.st.*colourOf(f.kind); }

  HeadlessRuntime rt;
  Game game{rt};
};

// The offsets from the origin of the pixels a figure sets.
PixelSet shapeOf(const Figure& f) {
  // A fresh Drawing per call keeps earlier figures off the page; a pixel written at (204, 154)
  // becomes the offset (4, 4).
  Drawing d;
  const Page before = d.rt.page();
  d.draw(f, kOriginX, kOriginY);
  PixelSet shape;
  for (const auto& [x, y] : changed(before, d.rt.page())) shape.insert({x - kOriginX, y - kOriginY});
  return shape;
}

// The result is a set, so a map that sent two offsets to one would shrink it; the mirror and
// diagonal maps used below are one-to-one.
PixelSet transformed(const PixelSet& shape, const std::function<std::pair<int, int>(int, int)>& map) {
  PixelSet out;
  for (const auto& [x, y] : shape) out.insert(map(x, y));
  return out;
}

// Sizes of the 4-connected pieces of a pixel set, largest first.
std::vector<int> pieceSizes(const PixelSet& shape) {
  // Breadth-first flood fill: a pixel is erased from `left` as it is queued, so it is counted in
  // exactly one piece and never queued twice.
  PixelSet left = shape;
  std::vector<int> sizes;
  while (!left.empty()) {
    std::queue<std::pair<int, int>> todo;
    todo.push(*left.begin());
    left.erase(left.begin());
    int size = 0;
    while (!todo.empty()) {
      const auto [x, y] = todo.front();
      todo.pop();
      ++size;
      // Only the four side neighbours join a piece, so pixels touching only at a corner fall into
      // separate pieces; CHECKER's two pieces of 400 and 192 rest on this.
      for (const auto& n : {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1}, std::pair{x, y - 1}})
        if (left.erase(n)) todo.push(n);
    }
    sizes.push_back(size);
  }
  // Sorting through reverse iterators gives descending order, matching the largest-first lists in
  // the table.
  std::sort(sizes.rbegin(), sizes.rend());
  return sizes;
}

class FigureTest : public ::testing::TestWithParam<Figure> {};

TEST_P(FigureTest, SetsExactlyItsPixelsInItsColourWithinItsExtent) {
  const Figure& f = GetParam();
  Drawing d;
  const Page before = d.rt.page();
  const int colour = d.colour(f);
  d.draw(f, kOriginX, kOriginY);

  const PixelSet set = changed(before, d.rt.page());
  EXPECT_EQ(static_cast<int>(set.size()), f.pixels);
  for (const auto& [x, y] : set) ASSERT_EQ(d.rt.page().at(x, y), colour) << x << "," << y;

  // The bounds start past every possible offset so the first pixel sets all four; an empty drawing
  // leaves them at kPageWidth, kPageHeight, -1 and -1 and fails every extent check.
  int left = kPageWidth, top = kPageHeight, right = -1, bottom = -1;
  for (const auto& [x, y] : set) {
    left = std::min(left, x - kOriginX);
    right = std::max(right, x - kOriginX);
    top = std::min(top, y - kOriginY);
    bottom = std::max(bottom, y - kOriginY);
  }
  EXPECT_EQ(left, f.extent.left);
  EXPECT_EQ(top, f.extent.top);
  EXPECT_EQ(right, f.extent.right);
  EXPECT_EQ(bottom, f.extent.bottom);

  // The origin and every colour variable are as they were.
  EXPECT_EQ(d.game.st.X, kOriginX);
  EXPECT_EQ(d.game.st.Y, kOriginY);
  EXPECT_EQ(d.game.st.CN, 10);
  EXPECT_EQ(d.game.st.CK, 11);
  EXPECT_EQ(d.game.st.CF, 12);
}

// Finding no colour 7 shows the second drawing covered every pixel of the first, and equality with
// a single drawing shows it set no extra ones; 7 and 8 differ from kBackground.
TEST_P(FigureTest, DrawnAgainInAnotherColourRecoloursExactlyTheSamePixels) {
  const Figure& f = GetParam();
  Drawing twice;
  twice.colour(f) = 7;
  twice.draw(f, kOriginX, kOriginY);
  twice.colour(f) = 8;
  twice.draw(f, kOriginX, kOriginY);

  Drawing once;
  once.colour(f) = 8;
  once.draw(f, kOriginX, kOriginY);

  EXPECT_EQ(testing::countOf(twice.rt.page(), 7), 0);
  EXPECT_TRUE(changed(twice.rt.page(), once.rt.page()).empty());
}

class FigureSymmetry : public FigureTest {};
class FigurePieces : public FigureTest {};
class FigurePlinth : public FigureTest {};

TEST_P(FigureSymmetry, HasTheStatedSymmetry) {
  const Figure& f = GetParam();
  const PixelSet shape = shapeOf(f);
  // Mirroring about column 20 sends offset x to 40 - x, so 4 maps to 36 and 20 to itself.
  const PixelSet leftRight = transformed(shape, [](int x, int y) { return std::pair{40 - x, y}; });
  // An Asymmetric figure only has to differ from its mirror image; no other check applies to it.
  if (f.symmetry == Symmetry::Asymmetric) {
    EXPECT_NE(leftRight, shape);
    return;
  }
  EXPECT_EQ(leftRight, shape);
  // Together with the left-right mirror, the top-bottom mirror and the diagonal swap of dx and dy
  // give all eight symmetries of the square.
  if (f.symmetry == Symmetry::Eightfold) {
    EXPECT_EQ(transformed(shape, [](int x, int y) { return std::pair{x, 40 - y}; }), shape);
    EXPECT_EQ(transformed(shape, [](int x, int y) { return std::pair{y, x}; }), shape);
  }
}

TEST_P(FigurePieces, HasTheStatedPieces) {
  const Figure& f = GetParam();
  EXPECT_EQ(pieceSizes(shapeOf(f)), f.pieces);
}

// Every offset at dy 32 or below must lie in the 25 by 5 block of columns 8..32 and rows 32..36,
// and that block must be full.
TEST_P(FigurePlinth, PlinthRowsHoldExactlyThePlinth) {
  const Figure& f = GetParam();
  PixelSet rows;
  for (const auto& p : shapeOf(f))
    if (p.second >= 32) rows.insert(p);
  EXPECT_EQ(rows, rect(8, 32, 32, 36));
}

TEST_P(FigureTest, NearTheEdgeDrawsOnlyWhatLiesOnThePage) {
  const Figure& f = GetParam();
  const PixelSet shape = shapeOf(f);
  // Origins that put the middle of the figure's extent on the right edge, the
  // bottom edge and the bottom-right corner.
  const int cx = kPageWidth - (f.extent.left + f.extent.right) / 2;
  const int cy = kPageHeight - (f.extent.top + f.extent.bottom) / 2;
  // The right edge is paired with y 200 and the bottom edge with x 300, which keeps the other axis
  // on the page.
  const std::pair<int, int> origins[] = {{cx, 200}, {300, cy}, {cx, cy}};
  for (const auto& [ox, oy] : origins) {
    Drawing d;
    const Page before = d.rt.page();
    d.draw(f, ox, oy);
    PixelSet expected;
    for (const auto& [x, y] : shape)
      if (ox + x < kPageWidth && oy + y < kPageHeight) expected.insert({ox + x, oy + y});
    // The expected set must be strictly smaller than the shape, or the origin did not cut the
    // figure and the test would prove nothing about clipping.
    EXPECT_LT(expected.size(), shape.size()) << "origin " << ox << "," << oy;
    EXPECT_EQ(changed(before, d.rt.page()), expected) << "origin " << ox << "," << oy;
  }
}

// The names become the test names, so they must be unique and alphanumeric; the table's names are.
std::string nameOf(const ::testing::TestParamInfo<Figure>& row) { return row.param.name; }

std::vector<Figure> figuresWhere(const std::function<bool(const Figure&)>& keep) {
  std::vector<Figure> kept;
  // Taking begin and end from two calls is valid because allFigures returns a reference to one
  // static vector.
  std::copy_if(allFigures().begin(), allFigures().end(), std::back_inserter(kept), keep);
  return kept;
}

INSTANTIATE_TEST_SUITE_P(EveryGlyphAndPicture, FigureTest, ::testing::ValuesIn(allFigures()), nameOf);
INSTANTIATE_TEST_SUITE_P(WhereStated, FigureSymmetry, ::testing::ValuesIn(figuresWhere([](const Figure& f) {
                           return f.symmetry != Symmetry::Unstated;
                         })),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(WhereStated, FigurePieces,
                         ::testing::ValuesIn(figuresWhere([](const Figure& f) { return !f.pieces.empty(); })), nameOf);
INSTANTIATE_TEST_SUITE_P(OnAPlinth, FigurePlinth,
                         ::testing::ValuesIn(figuresWhere([](const Figure& f) { return f.plinth; })), nameOf);

// Where a figure is set along one column (dx fixed) or one row (dy fixed) of
// offsets 0..40: runs of consecutive set pixels, first and last offset.
enum class Along { Column, Row };
using Runs = std::vector<std::pair<int, int>>;

struct LineCase {
  const char* name;
  Along along;
  int at;
  Runs runs;
};

// Walks offsets 0..40 along the line and extends the last run while set pixels are consecutive; a
// line with no set pixel gives an empty list, as for LANCE's column 4.
Runs runsOf(const PixelSet& shape, Along along, int at) {
  Runs runs;
  for (int i = 0; i <= 40; ++i) {
    // Along a column dx stays at `at` and dy runs through i; along a row the roles swap.
    if (!shape.count(along == Along::Column ? std::pair{at, i} : std::pair{i, at})) continue;
    if (!runs.empty() && runs.back().second == i - 1)
      runs.back().second = i;
    else
      runs.push_back({i, i});
  }
  return runs;
}

// Every name passed here must appear in allFigures.
const Figure& figureNamed(const std::string& name) {
  const auto& all = allFigures();
  return *std::find_if(all.begin(), all.end(), [&](const Figure& f) { return f.name == name; });
}

// Centre lines, the edges of the picture area, and the bevels of the large font.
const LineCase kLineCases[] = {
    {"NUMBER3", Along::Column, 1, {}},
    {"LETTERI", Along::Row, 3, {{8, 32}}},
    {"LETTER0", Along::Row, 4, {{6, 34}}},
    {"LETTER0", Along::Column, 4, {{6, 34}}},
    {"LETTER0", Along::Row, 5, {{5, 35}}},
    {"LETTER0", Along::Row, 9, {{4, 10}, {30, 36}}},
    {"LETTER8", Along::Column, 4, {{6, 17}, {23, 34}}},
    {"LETTER8", Along::Column, 5, {{5, 18}, {22, 35}}},
    {"CANNON", Along::Column, 20, {{4, 36}}},
    {"CANNON", Along::Column, 4, {{10, 11}}},
    {"CANNON", Along::Column, 36, {{9, 12}}},
    {"CANNON", Along::Row, 4, {{16, 24}}},
    {"CANNON", Along::Row, 36, {{8, 32}}},
    {"CHECKER", Along::Column, 20, {{4, 8}, {12, 16}, {24, 28}, {32, 36}}},
    {"CHECKER", Along::Row, 20, {{4, 8}, {12, 16}, {24, 28}, {32, 36}}},
    {"CHECKER", Along::Column, 4, {{14, 26}}},
    {"CHECKER", Along::Column, 36, {{14, 26}}},
    {"CHECKER", Along::Row, 4, {{14, 26}}},
    {"CHECKER", Along::Row, 36, {{14, 26}}},
    {"DAME", Along::Column, 20, {{4, 12}, {28, 36}}},
    {"DAME", Along::Row, 20, {{4, 12}, {28, 36}}},
    {"DAME", Along::Column, 4, {{14, 26}}},
    {"DAME", Along::Column, 36, {{14, 26}}},
    {"DAME", Along::Row, 4, {{14, 26}}},
    {"DAME", Along::Row, 36, {{14, 26}}},
    {"GENERAL", Along::Column, 20, {{4, 36}}},
    {"GENERAL", Along::Row, 20, {{7, 9}, {15, 25}, {31, 33}}},
    {"GENERAL", Along::Column, 4, {{23, 24}}},
    {"GENERAL", Along::Column, 36, {{23, 24}}},
    {"GENERAL", Along::Row, 4, {{19, 21}}},
    {"TOKIN", Along::Column, 20, {{4, 36}}},
    {"TOKIN", Along::Row, 20, {{4, 36}}},
    {"TOKIN", Along::Column, 4, {{4, 5}, {19, 21}, {35, 36}}},
    {"TOKIN", Along::Column, 36, {{4, 5}, {19, 21}, {35, 36}}},
    {"TOKIN", Along::Row, 4, {{4, 5}, {19, 21}, {35, 36}}},
    {"TOKIN", Along::Row, 36, {{4, 5}, {19, 21}, {35, 36}}},
    {"LANCE", Along::Column, 20, {{4, 36}}},
    {"LANCE", Along::Row, 20, {{15, 25}}},
    {"LANCE", Along::Column, 4, {}},
    {"LANCE", Along::Column, 36, {}},
    {"LANCE", Along::Column, 8, {{32, 36}}},
    {"LANCE", Along::Column, 32, {{32, 36}}},
    {"LANCE", Along::Row, 4, {{19, 21}}},
    {"DRAGON", Along::Column, 20, {{4, 36}}},
    {"DRAGON", Along::Row, 20, {{4, 8}, {15, 25}, {32, 36}}},
    {"DRAGON", Along::Column, 4, {{17, 24}}},
    {"DRAGON", Along::Column, 36, {{17, 24}}},
    {"DRAGON", Along::Row, 4, {{19, 21}}},
    {"HORSE", Along::Column, 20, {{4, 25}, {32, 36}}},
    {"HORSE", Along::Row, 20, {{4, 36}}},
    {"HORSE", Along::Column, 4, {{18, 21}}},
    {"HORSE", Along::Column, 36, {{18, 21}}},
    {"HORSE", Along::Row, 4, {{10, 11}, {18, 22}, {29, 30}}},
};

TEST(FigureLines, RunsAlongCentreLinesEdgesAndBevelsAreAsDrawn) {
  for (const LineCase& c : kLineCases) {
    const PixelSet shape = shapeOf(figureNamed(c.name));
    EXPECT_EQ(runsOf(shape, c.along, c.at), c.runs)
        << c.name << (c.along == Along::Column ? " column " : " row ") << c.at;
  }
}

TEST(FigureLines, TheTopBarOfLargeIIsOneRowTallerThanItsBottomBar) {
  const PixelSet shape = shapeOf(figureNamed("LETTERI"));
  const auto inside = [&](const PixelSet& area) {
    return std::count_if(area.begin(), area.end(), [&](const auto& p) { return shape.count(p) > 0; });
  };
  // The top bar's area is 25 columns by 6 rows, so 150 means all of it is set; the bottom bar's 25
  // by 5 gives 125.
  EXPECT_EQ(inside(rect(8, 3, 32, 8)), 150);
  EXPECT_EQ(inside(rect(8, 32, 32, 36)), 125);
}

// Drawing NUMBER3 and then NUMBER8 in the same colour leaves the page of NUMBER8 alone. Glyphs
// therefore only add pixels, and NUMBER3's pixels all lie inside NUMBER8's.
TEST(FigureLines, GlyphsDrawnOverEachOtherLeaveTheirUnion) {
  Drawing d;
  d.draw(figureNamed("NUMBER3"), kOriginX, kOriginY);
  d.draw(figureNamed("NUMBER8"), kOriginX, kOriginY);
  Drawing eight;
  eight.draw(figureNamed("NUMBER8"), kOriginX, kOriginY);
  EXPECT_TRUE(changed(d.rt.page(), eight.rt.page()).empty());
}

// Both lookups map '0'..'9' and 'A'..'J' to the procedure of the same character, small glyphs to
// NUMBER and large ones to LETTER.
TEST(GlyphLookup, NamesTheProcedureOfEachCharacterAndNoneForOthers) {
  const std::string characters = "0123456789ABCDEFGHIJ";
  for (char c : characters) {
    EXPECT_EQ(smallGlyph(c), figureNamed(std::string("NUMBER") + c).draw) << c;
    EXPECT_EQ(largeGlyph(c), figureNamed(std::string("LETTER") + c).draw) << c;
  }
  // In ASCII, '/' and ':' sit just outside '0'..'9', '@' and 'K' just outside 'A'..'J', and 'a'
  // and 'j' are the lower-case forms of the range's letters, so each range edge is probed.
  for (char c : {'a', 'j', 'K', 'Z', '/', ':', '@', ' ', '\0'}) {
    EXPECT_EQ(smallGlyph(c), nullptr) << int(c);
    EXPECT_EQ(largeGlyph(c), nullptr) << int(c);
  }
}

}  // namespace
}  // namespace marv

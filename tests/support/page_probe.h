// Small helpers for looking at a page in tests.
#pragma once

#include <set>
#include <utility>

#include "screen/page.h"

namespace marv::testing {

using PixelSet = std::set<std::pair<int, int>>;

// The pixels of the page in `colour` inside the rectangle (both ends included).
inline PixelSet pixelsOf(const Page& page, int colour, int left = 0, int top = 0, int right = kPageWidth - 1,
                         int bottom = kPageHeight - 1) {
  PixelSet set;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (page.at(x, y) == colour) set.insert({x, y});
  return set;
}

// How many pixels of the rectangle have the colour.
inline int countOf(const Page& page, int colour, int left = 0, int top = 0, int right = kPageWidth - 1,
                   int bottom = kPageHeight - 1) {
  return static_cast<int>(pixelsOf(page, colour, left, top, right, bottom).size());
}

// Every pixel of the rectangle, as a set.
inline PixelSet rect(int left, int top, int right, int bottom) {
  PixelSet set;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) set.insert({x, y});
  return set;
}

// The pixels that differ between two pages.
inline PixelSet changed(const Page& before, const Page& after) {
  PixelSet set;
  for (int y = 0; y < kPageHeight; ++y)
    for (int x = 0; x < kPageWidth; ++x)
      if (before.at(x, y) != after.at(x, y)) set.insert({x, y});
  return set;
}

}  // namespace marv::testing

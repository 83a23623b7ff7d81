// What a drawing procedure draws, found by drawing it alone on a scratch page.
#pragma once

#include "screen/headless_runtime.h"
#include "shell/main_program.h"
#include "tests/support/page_probe.h"

namespace marv::testing {

// The pixels `procedure` sets when drawn at (x, y) after start-up.
inline PixelSet drawnBy(Procedure procedure, int x, int y) {
  HeadlessRuntime rt;
  Game g(rt);
  startUp(g);
  g.st.CF = 15;
  g.st.CN = 15;
  g.st.CK = 15;
  g.st.X = static_cast<std::int16_t>(x);
  g.st.Y = static_cast<std::int16_t>(y);
  procedure(g);
  return pixelsOf(rt.page(), 15);
}

}  // namespace marv::testing

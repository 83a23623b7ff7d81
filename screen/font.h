// The screen font: the 256 glyphs of code page 437, 8 pixels wide and 16 high,
// as a VGA text screen shows them. Row 0 is the top row; bit 7 of a row is the
// leftmost pixel. The table is generated at build time from a console font
// shipped in Debian's console-setup-linux package.
#pragma once

#include <array>
#include <cstdint>

namespace marv {

using Glyph = std::array<std::uint8_t, 16>;

extern const std::array<Glyph, 256> kCp437Font;

}  // namespace marv

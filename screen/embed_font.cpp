// Build-time tool: turns PSF console fonts (version 1 or 2, with a Unicode
// table) into a C++ source file holding the 256 glyphs of code page 437 as
// 8x16 bitmaps. Each CP437 code is mapped to its Unicode character, which is
// looked up in the fonts' Unicode tables, the first font first (the others
// only supply what it lacks). A character no font has falls back to a listed
// look-alike; a code with no glyph at all stays blank and is reported.
// Usage: marv_embed_font <out.cpp> <font.psf> [<font.psf>...]
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Unicode character shown by each CP437 code on a VGA screen.
constexpr std::array<std::uint16_t, 256> kCp437ToUnicode = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A,
    0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190,
    0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029,
    0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045,
    0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061,
    0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D,
    0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561,
    0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C,
    0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564,
    0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0};

// Look-alikes tried, in order, when the font has no glyph for a character.
const std::map<std::uint16_t, std::vector<std::uint16_t>> kFallbacks = {
    {0x00A0, {0x0020}},         {0x00B5, {0x03BC}},         {0x00DF, {0x03B2}},         {0x03B5, {0x2208, 0x0065}},
    {0x03C6, {0x0278, 0x2205}}, {0x2219, {0x00B7, 0x2022}}, {0x2302, {0x25B3, 0x005E}}, {0x207F, {0x006E}},
    {0x2310, {0x00AC}},         {0x20A7, {0x0050}},         {0x2320, {0x222B}},         {0x2321, {0x222B}},
    {0x2261, {0x003D}},         {0x25BA, {0x25B6, 0x25B8}}, {0x25C4, {0x25C0, 0x25C2}},
};

struct Font {
  int glyphCount = 0;
  int height = 0;
  int bytesPerRow = 0;
  std::vector<std::uint8_t> bitmaps;
  std::map<std::uint32_t, int> glyphOf;  // Unicode character -> glyph index
};

std::uint32_t readLe32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (std::uint32_t(d[at + 3]) << 24);
}

bool parsePsf1(const std::vector<std::uint8_t>& d, Font& f) {
  if (d.size() < 4 || d[0] != 0x36 || d[1] != 0x04) return false;
  const int mode = d[2];
  f.height = d[3];
  f.bytesPerRow = 1;
  f.glyphCount = (mode & 0x01) ? 512 : 256;
  const std::size_t glyphBytes = std::size_t(f.glyphCount) * f.height;
  if (d.size() < 4 + glyphBytes) return false;
  f.bitmaps.assign(d.begin() + 4, d.begin() + 4 + glyphBytes);
  if (!(mode & 0x06)) return true;
  std::size_t at = 4 + glyphBytes;
  for (int glyph = 0; glyph < f.glyphCount && at + 1 < d.size(); ++glyph) {
    bool inSequence = false;
    while (at + 1 < d.size()) {
      const std::uint16_t u = d[at] | (d[at + 1] << 8);
      at += 2;
      if (u == 0xFFFF) break;
      if (u == 0xFFFE) inSequence = true;
      if (!inSequence && !f.glyphOf.count(u)) f.glyphOf[u] = glyph;
    }
  }
  return true;
}

bool parsePsf2(const std::vector<std::uint8_t>& d, Font& f) {
  if (d.size() < 32 || readLe32(d, 0) != 0x864AB572u) return false;
  const std::uint32_t headerSize = readLe32(d, 8);
  const std::uint32_t flags = readLe32(d, 12);
  f.glyphCount = int(readLe32(d, 16));
  const std::uint32_t glyphBytes = readLe32(d, 20);
  f.height = int(readLe32(d, 24));
  const int width = int(readLe32(d, 28));
  f.bytesPerRow = (width + 7) / 8;
  const std::size_t total = std::size_t(f.glyphCount) * glyphBytes;
  if (d.size() < headerSize + total) return false;
  f.bitmaps.assign(d.begin() + headerSize, d.begin() + headerSize + total);
  if (!(flags & 1)) return true;
  std::size_t at = headerSize + total;
  for (int glyph = 0; glyph < f.glyphCount && at < d.size(); ++glyph) {
    bool inSequence = false;
    while (at < d.size()) {
      const std::uint8_t b = d[at];
      if (b == 0xFF) {
        ++at;
        break;
      }
      if (b == 0xFE) {
        inSequence = true;
        ++at;
        continue;
      }
      std::uint32_t u = 0;
      int extra = 0;
      if (b < 0x80)
        u = b;
      else if ((b & 0xE0) == 0xC0) {
        u = b & 0x1F;
        extra = 1;
      } else if ((b & 0xF0) == 0xE0) {
        u = b & 0x0F;
        extra = 2;
      } else {
        u = b & 0x07;
        extra = 3;
      }
      ++at;
      for (int i = 0; i < extra && at < d.size(); ++i, ++at) u = (u << 6) | (d[at] & 0x3F);
      if (!inSequence && !f.glyphOf.count(u)) f.glyphOf[u] = glyph;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: marv_embed_font <out.cpp> <font.psf> [<font.psf>...]\n";
    return 2;
  }
  std::vector<Font> fonts;
  std::string sources;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), {});
    Font font;
    if (!parsePsf1(data, font) && !parsePsf2(data, font)) {
      std::cerr << "marv_embed_font: " << argv[i] << " is not a PSF font\n";
      return 1;
    }
    if (font.height != 16 || font.bytesPerRow != 1 || font.glyphOf.empty()) {
      std::cerr << "marv_embed_font: " << argv[i] << " is not an 8x16 font with a Unicode table\n";
      return 1;
    }
    fonts.push_back(std::move(font));
    sources += std::string(i > 2 ? ", " : "") + argv[i];
  }

  std::ofstream out(argv[1]);
  out << "// Generated at build time from " << sources << "; do not edit.\n"
      << "#include \"screen/font.h\"\n\nnamespace marv {\n\n"
      << "const std::array<Glyph, 256> kCp437Font = {{\n";
  for (int code = 0; code < 256; ++code) {
    std::vector<std::uint16_t> candidates = {kCp437ToUnicode[code]};
    if (auto alt = kFallbacks.find(kCp437ToUnicode[code]); alt != kFallbacks.end())
      candidates.insert(candidates.end(), alt->second.begin(), alt->second.end());
    const Font* from = nullptr;
    int glyph = -1;
    for (std::uint16_t u : candidates) {
      for (const Font& font : fonts) {
        if (auto it = font.glyphOf.find(u); it != font.glyphOf.end()) {
          from = &font;
          glyph = it->second;
          break;
        }
      }
      if (from) break;
    }
    if (!from) std::cerr << "marv_embed_font: no glyph for CP437 code " << code << ", left blank\n";
    out << "    {{";
    for (int row = 0; row < 16; ++row) {
      const unsigned bits = from ? from->bitmaps[std::size_t(glyph) * 16 + std::size_t(row)] : 0u;
      char buf[8];
      std::snprintf(buf, sizeof buf, "0x%02X", bits);
      out << buf << (row < 15 ? ", " : "");
    }
    out << "}},  // " << code << "\n";
  }
  out << "}};\n\n}  // namespace marv\n";
  return out ? 0 : 1;
}

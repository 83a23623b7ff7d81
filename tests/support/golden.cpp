// Golden-page comparison through libpng: see golden.h.
#include "tests/support/golden.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "screen/palette.h"

namespace marv::testing {

namespace {

// Deleter for File, so the FILE opened by writePng or readPng is closed on every way out,
// including the exception thrown from writePng's setjmp branch.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The file for a name: for "menu" with suffix "-ACTUAL" it is MARV_SOURCE_DIR followed by
// "/tests/golden/menu-ACTUAL.png"; an empty suffix gives the expected file.
std::string goldenPath(const std::string& name, const char* suffix) {
  return std::string(MARV_SOURCE_DIR) + "/tests/golden/" + name + suffix + ".png";
}

}  // namespace

// Each stored byte goes out unchanged as an index into kVgaPalette, one row of kPageWidth bytes at
// a time; throws std::runtime_error if the file cannot be opened or libpng fails.
void writePng(const Page::Pixels& pixels, const std::string& path) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here; the structs are freed and the exception leaves
  // through File's destructor, which closes the file.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng failed writing " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, kPageWidth, kPageHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  for (const Rgb& c : kVgaPalette) palette.push_back({c.r, c.g, c.b});
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  for (int y = 0; y < kPageHeight; ++y) {
    // Row y starts at byte y * kPageWidth of the row-major pixel array.
    auto row = const_cast<png_bytep>(pixels.data() + static_cast<std::size_t>(y * kPageWidth));
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

std::optional<Page::Pixels> readPng(const std::string& path) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  auto pixels = std::make_unique<Page::Pixels>();
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return std::nullopt;
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  // Only an 8-bit palette image of exactly the page's size is accepted, so each row can be read
  // straight into the array as palette indices; any other PNG gives nullopt.
  if (png_get_image_width(png, info) != kPageWidth || png_get_image_height(png, info) != kPageHeight ||
      png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || png_get_bit_depth(png, info) != 8) {
    png_destroy_read_struct(&png, &info, nullptr);
    return std::nullopt;
  }
  for (int y = 0; y < kPageHeight; ++y)
    png_read_row(png, pixels->data() + static_cast<std::size_t>(y * kPageWidth), nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return *pixels;
}

::testing::AssertionResult matchesGolden(const Page& page, const std::string& name) {
  const std::string expectedPath = goldenPath(name, "");
  const std::string actualPath = goldenPath(name, "-ACTUAL");
  // Update mode writes the page as the new expected file whatever it holds, and drops any -ACTUAL
  // file that is now stale; only the exact value "1" turns it on.
  if (const char* update = std::getenv("MARV_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    writePng(page.pixels(), expectedPath);
    std::filesystem::remove(actualPath);
    return ::testing::AssertionSuccess() << "updated " << expectedPath;
  }
  const auto expected = readPng(expectedPath);
  // With no readable golden file the test fails, and the page is still written out so it can be
  // looked at.
  if (!expected) {
    writePng(page.pixels(), actualPath);
    return ::testing::AssertionFailure() << "no golden page " << expectedPath << "; actual page written to "
                                         << actualPath;
  }
  int differing = 0;
  int firstX = -1;
  int firstY = -1;
  // Counts every differing pixel and keeps the first one in row-major order: index 2 * kPageWidth
  // + 5 gives (5, 2).
  for (int i = 0; i < kPageWidth * kPageHeight; ++i) {
    if ((*expected)[static_cast<std::size_t>(i)] != page.pixels()[static_cast<std::size_t>(i)]) {
      // The post-increment compares the old count, so only the first difference sets the position.
      if (differing++ == 0) {
        firstX = i % kPageWidth;
        firstY = i / kPageWidth;
      }
    }
  }
  // A match also removes an -ACTUAL file left by an earlier failing run.
  if (differing == 0) {
    std::filesystem::remove(actualPath);
    return ::testing::AssertionSuccess();
  }
  writePng(page.pixels(), actualPath);
  return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ, first at (" << firstX << ", "
                                       << firstY << "); actual page written to " << actualPath;
}

}  // namespace marv::testing

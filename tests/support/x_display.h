// A virtual X display for end-to-end tests: an Xvfb server on a display
// number it picks itself (free at the time), ended by its process id when
// the display is destroyed. Commands run against it; its screen can be
// captured (ImageMagick's import, as PPM) and read back as palette indices.
// Leans on processes.h and the screen's palette.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/processes.h"

namespace marv::testing {

// A captured screen: one palette index per pixel, kNoColour for a colour
// outside the 16-colour palette.
struct ScreenImage {
  static constexpr std::uint8_t kNoColour = 0xFF;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Reads a binary PPM (P6, maxval 255) into palette indices; nullopt if it
// is not one.
std::optional<ScreenImage> screenFromPpm(const std::string& ppm);

class VirtualDisplay {
 public:
  // Starts Xvfb with one screen of that size at 24 bits and waits until it
  // takes connections. Throws std::runtime_error if it does not.
  VirtualDisplay(int width, int height);

  // The environment change that points a child at this display.
  EnvironmentChanges environment() const { return {{"DISPLAY", name_}}; }
  // Runs a command against this display.
  CommandResult run(const std::vector<std::string>& argv, Deadline deadline) const;
  // The whole screen as it is now; nullopt if the capture failed.
  std::optional<ScreenImage> capture() const;

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
};

}  // namespace marv::testing

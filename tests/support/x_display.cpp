// A virtual X display for end-to-end tests: see x_display.h.
#include "tests/support/x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <stdexcept>

#include "screen/palette.h"

namespace marv::testing {

namespace {

constexpr auto kServerStart = std::chrono::seconds(30);
constexpr auto kCaptureTime = std::chrono::seconds(20);

std::uint8_t paletteIndex(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  for (std::size_t i = 0; i < kVgaPalette.size(); ++i)
    if (kVgaPalette[i] == Rgb{r, g, b}) return static_cast<std::uint8_t>(i);
  return ScreenImage::kNoColour;
}

// Reads from `fd` until a line feed, the end, or the deadline.
std::string readLine(int fd, Deadline deadline) {
  std::string line;
  while (line.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[64];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    line.append(buffer, static_cast<std::size_t>(got));
  }
  return line;
}

}  // namespace

std::optional<ScreenImage> screenFromPpm(const std::string& ppm) {
  // Header: "P6", width, height, maxval, each after white space, then one
  // white-space character and the samples.
  std::size_t at = 0;
  auto field = [&]() -> std::optional<std::string> {
    while (at < ppm.size() && std::isspace(static_cast<unsigned char>(ppm[at]))) ++at;
    const std::size_t start = at;
    while (at < ppm.size() && !std::isspace(static_cast<unsigned char>(ppm[at]))) ++at;
    if (start == at) return std::nullopt;
    return ppm.substr(start, at - start);
  };
  const auto magic = field();
  const auto width = field();
  const auto height = field();
  const auto maxval = field();
  if (!magic || *magic != "P6" || !width || !height || !maxval || *maxval != "255") return std::nullopt;
  ++at;
  ScreenImage image;
  image.width = std::stoi(*width);
  image.height = std::stoi(*height);
  const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  if (image.width <= 0 || image.height <= 0 || ppm.size() < at + 3 * count) return std::nullopt;
  image.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto* rgb = reinterpret_cast<const std::uint8_t*>(ppm.data() + at + 3 * i);
    image.pixels[i] = paletteIndex(rgb[0], rgb[1], rgb[2]);
  }
  return image;
}

VirtualDisplay::VirtualDisplay(int width, int height) {
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  try {
    server_ = std::make_unique<ChildProcess>(
        // -noreset: by default the server resets whenever its last client
        // leaves, and the short-lived xdotool and import clients of a test
        // would make it refuse the game's connection during such a reset.
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0",
                                 std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp",
                                 "-noreset"},
        EnvironmentChanges{}, ready[1], true);
  } catch (...) {
    ::close(ready[0]);
    ::close(ready[1]);
    throw;
  }
  ::close(ready[1]);
  // Xvfb writes its display number once it takes connections.
  const std::string number = readLine(ready[0], after(kServerStart));
  ::close(ready[0]);
  if (number.empty() || number.back() != '\n')
    throw std::runtime_error("Xvfb did not start (" + server_->endDescription() + ")");
  name_ = ":" + number.substr(0, number.size() - 1);
}

CommandResult VirtualDisplay::run(const std::vector<std::string>& argv, Deadline deadline) const {
  return runCommand(argv, environment(), deadline);
}

std::optional<ScreenImage> VirtualDisplay::capture() const {
  const CommandResult shot = run({"import", "-window", "root", "-depth", "8", "ppm:-"}, after(kCaptureTime));
  if (shot.status != 0) return std::nullopt;
  return screenFromPpm(shot.out);
}

}  // namespace marv::testing

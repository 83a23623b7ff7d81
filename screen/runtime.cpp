// The runtime's operations: see runtime.h.
#include "screen/runtime.h"

#include <utility>

namespace marv {

ErrorDialogText errorDialogText(int number, unsigned line, std::string_view programName) {
  return {"Unhandled Error #" + std::to_string(number) + " - " + std::string(programName),
          {"Line: " + std::to_string(line) + " (in main module)", "Subscript out of range", "Continue?"}};
}

// The clock is only read through timeOfDay(); a backend may hand in a lambda that reads its own
// member.
Runtime::Runtime(WallClock clock) : clock_(std::move(clock)) {}

// The flag is set before drawing, so only the first call clears the page and homes the cursor.
void Runtime::setScreenMode() {
  if (screenModeSet_) return;
  screenModeSet_ = true;
  // draw() holds pageMutex_ while painting and then raises pageVersion_, so a presenting thread
  // never copies a half-drawn change.
  draw([&] {
    page_.clear(0);
    text_.home();
  });
}

void Runtime::clearScreen() {
  draw([&] {
    page_.clear(text_.background());
    text_.home();
  });
}

// Colour changes touch no pixels, so they bypass draw() and leave pageVersion_ unchanged.
void Runtime::setTextColor(int foreground) { text_.setForeground(foreground); }

void Runtime::setTextColor(int foreground, int background) {
  text_.setForeground(foreground);
  text_.setBackground(background);
}

// Cursor moves likewise leave the page and its version untouched.
void Runtime::moveCursor(int row) { text_.moveCursor(row); }
void Runtime::moveCursor(int row, int column) { text_.moveCursor(row, column); }
void Runtime::printText(std::string_view text) {
  draw([&] { text_.printText(text); });
}
void Runtime::drawLine(int x1, int y1, int x2, int y2, int colour) {
  draw([&] { page_.drawLine(x1, y1, x2, y2, colour); });
}
void Runtime::drawBox(int x1, int y1, int x2, int y2, int colour) {
  draw([&] { page_.drawBox(x1, y1, x2, y2, colour); });
}
void Runtime::fillBox(int x1, int y1, int x2, int y2, int colour) {
  draw([&] { page_.fillBox(x1, y1, x2, y2, colour); });
}
void Runtime::fillBox(int x2, int y2, int colour) {
  draw([&] { page_.fillBoxFromPen(x2, y2, colour); });
}
void Runtime::setPixel(int x, int y, int colour) {
  draw([&] { page_.setPixel(x, y, colour); });
}
void Runtime::floodFill(int x, int y, int fill, int border) {
  draw([&] { page_.floodFill(x, y, fill, border); });
}

// A key already in the buffer is returned without calling awaitKey(). If the backend's wait ends
// with no key, the second pop finds nothing and the answer is "".
std::string Runtime::pollKey() {
  if (auto key = keys_.pop()) return *key;
  awaitKey();
  if (auto key = keys_.pop()) return *key;
  return "";
}

double Runtime::nextRandom() { return random_.next(); }
void Runtime::seedRandom(double seed) { random_.seed(seed); }
double Runtime::timeOfDay() { return timeOfDayFrom(clock_); }

void Runtime::setWindowTitle(std::string_view title) { showWindowTitle(title); }
void Runtime::enterFullScreen() { showFullScreen(); }

// The prompt is drawn first, and the keys are cleared after it, so only a key pressed after the
// prompt appears ends the loop. Each empty poll goes through awaitKey(), which in the headless
// runtime throws once its script runs dry.
void Runtime::endWithPrompt() {
  draw([&] {
    text_.clearRow(kTextRows);
    text_.moveCursor(kTextRows, 1);
    text_.writeInPlace("Press any key to continue");
  });
  keys_.clear();
  while (pollKey().empty()) {
  }
  throw ProgramEnd{0};
}

void Runtime::exitProgram() { throw ProgramEnd{0}; }

// A Yes answer simply returns, and the game goes on after the failing statement.
void Runtime::showErrorDialog(int number, unsigned line) {
  if (!askToContinue(errorDialogText(number, line, programName_))) throw ProgramEnd{0};
}

// The line number comes from the caller's source location.
void Runtime::subscriptOutOfRange(std::source_location where) {
  showErrorDialog(kSubscriptOutOfRange, static_cast<unsigned>(where.line()));
}

// pageVersion_ starts at 1, so a presenter that starts with seen at 0 copies the page on its first
// call.
bool Runtime::copyPageIfChanged(Page::Pixels& out, std::uint64_t& seen) const {
  std::lock_guard lock(pageMutex_);
  if (seen == pageVersion_) return false;
  out = page_.pixels();
  seen = pageVersion_;
  return true;
}

std::uint64_t Runtime::pageVersion() const {
  std::lock_guard lock(pageMutex_);
  return pageVersion_;
}

}  // namespace marv

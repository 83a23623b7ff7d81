// The screen runtime: every operation the game calls on its platform, under
// the names the game uses, implemented once over the page, the text layer,
// the key buffer and the random source. A backend derives from Runtime and
// supplies only what differs between platforms: how the wait for a key is
// spent, how the error dialog asks, and what the window title and full
// screen mean. The program ends by throwing ProgramEnd out of the game's
// procedures; whoever runs the game catches it.
#pragma once

#include <cstdint>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "screen/checked_array.h"
#include "screen/key_buffer.h"
#include "screen/page.h"
#include "screen/random.h"
#include "screen/text_layer.h"

namespace marv {

// Thrown to end the program with an exit status.
struct ProgramEnd {
  int status = 0;
};

// What the error dialog shows: a title and the lines of its text.
struct ErrorDialogText {
  std::string title;
  std::vector<std::string> lines;
  bool operator==(const ErrorDialogText&) const = default;
};

inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr std::string_view kDefaultProgramName = "marvolentiquaris";

// The dialog text for error `number` raised by the statement on `line`.
ErrorDialogText errorDialogText(int number, unsigned line, std::string_view programName);

class Runtime : public SubscriptFaultHandler {
 public:
  explicit Runtime(WallClock clock);
  virtual ~Runtime() = default;
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // --- Page and text ---
  // Selects the 640x480 page: the first call blackens it and homes the
  // cursor; later calls change nothing.
  void setScreenMode();
  // Every pixel to the text background colour; cursor to row 1, column 1.
  void clearScreen();
  void setTextColor(int foreground);
  void setTextColor(int foreground, int background);
  void moveCursor(int row);
  void moveCursor(int row, int column);
  void printText(std::string_view text);
  void drawLine(int x1, int y1, int x2, int y2, int colour);
  void drawBox(int x1, int y1, int x2, int y2, int colour);
  void fillBox(int x1, int y1, int x2, int y2, int colour);
  // fillBox from penPosition.
  void fillBox(int x2, int y2, int colour);
  void setPixel(int x, int y, int colour);
  void floodFill(int x, int y, int fill, int border);

  // --- Keyboard ---
  // The oldest waiting key, or "" if none arrives. Never blocks for long: a
  // backend may spend a short wait for a key before it answers "".
  std::string pollKey();
  KeyBuffer& keys() { return keys_; }

  // --- Random source and clock ---
  double nextRandom();
  void seedRandom(double seed);
  double timeOfDay();
  RandomSource& random() { return random_; }

  // --- Window and program end ---
  void setWindowTitle(std::string_view title);
  void enterFullScreen();
  // Clears text row 30, prints "Press any key to continue" at its column 1
  // in the current colours, drops waiting keys, waits for a key and ends
  // with status 0.
  [[noreturn]] void endWithPrompt();
  // Ends at once with status 0.
  [[noreturn]] void exitProgram();
  // Asks whether to go on after error `number` raised on `line`; No ends
  // the program with status 0.
  void showErrorDialog(int number, unsigned line);
  void subscriptOutOfRange(std::source_location where) override;
  void setProgramName(std::string name) { programName_ = std::move(name); }

  // --- Inspection (logic thread) ---
  const Page& page() const { return page_; }
  const TextLayer& text() const { return text_; }
  bool screenModeSet() const { return screenModeSet_; }

  // --- Presentation (any thread) ---
  // Copies the page into `out` if it changed since version `seen`, and
  // updates `seen`; returns whether it copied.
  bool copyPageIfChanged(Page::Pixels& out, std::uint64_t& seen) const;
  // Rises whenever the page changes.
  std::uint64_t pageVersion() const;

 protected:
  // Called by pollKey when no key waits: wait briefly for one, or (in tests)
  // supply the next one. The key, if any, is then taken from keys().
  virtual void awaitKey() = 0;
  // Shows the error dialog; true means Yes, go on.
  virtual bool askToContinue(const ErrorDialogText& text) = 0;
  virtual void showWindowTitle(std::string_view title) = 0;
  virtual void showFullScreen() = 0;

 private:
  template <typename Draw>
  void draw(Draw&& paint) {
    std::lock_guard lock(pageMutex_);
    paint();
    ++pageVersion_;
  }

  mutable std::mutex pageMutex_;
  std::uint64_t pageVersion_ = 1;
  Page page_;
  TextLayer text_{page_};
  bool screenModeSet_ = false;
  KeyBuffer keys_;
  RandomSource random_;
  WallClock clock_;
  std::string programName_{kDefaultProgramName};
};

}  // namespace marv

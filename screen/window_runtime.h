// The window backend: freeglut's window on the main thread, the game on a
// logic thread of its own (ThreadedRuntime). The main thread opens the
// window, runs freeglut's main loop and, every few milliseconds, applies
// the game's title and full-screen requests, shows the page if it changed
// and ends the process once the game has ended. It never touches the game's
// state; the logic thread never calls freeglut or GL.
//
// What it supports:
// - the 640x480 page as a texture stretched over the whole window with
//   nearest-neighbour sampling (no smoothing), uploaded only when it
//   changed; nothing is redrawn while the page stands still;
// - full screen; the window starts at 0,0 at the page's size, so that on a
//   display without a window manager it covers the screen exactly;
// - keys as window_keys.h gives them, key repeats included;
// - closing the window ends the game with status 0 wherever it waits;
// - the error dialog through xmessage (error_dialog.h);
// - without a reachable X display: one line on standard error, status 1.
//
// Known limits:
// - freeglut cannot tell Backspace from Ctrl+H, Tab from Ctrl+I or Enter
//   from Ctrl+M: each arrives as its character.
// - A special key held with Shift, Ctrl or Alt gives its plain scan code,
//   and Alt with a character key gives the character.
// - The window cannot be resized into anything but a stretched page.
#pragma once

#include <cstdint>
#include <vector>

#include "screen/threaded_runtime.h"

namespace marv {

class WindowRuntime : public ThreadedRuntime {
 public:
  WindowRuntime();

  // Opens the window, runs `game` on the logic thread and shows it until
  // the game ends or the window is closed, then ends the process: with the
  // game's status, or 0 for a closed window. Returns (1) only when no
  // window could be opened.
  int run(GameBody game);

  // Called by freeglut's callbacks on the main thread.
  void tick();
  // Ends the game (its next wait for a key ends it) and then the process,
  // with the game's status; with 0 if the game does not stop within a
  // moment.
  [[noreturn]] void endProcess();
  void display();
  void reshape(int width, int height);

 private:
  bool openWindow();
  void uploadPage();

  Page::Pixels shown_{};
  std::uint64_t shownVersion_ = 0;
  std::vector<std::uint8_t> rgb_;
  unsigned texture_ = 0;
};

}  // namespace marv

// The game: the window runtime running MAIN.
#include "screen/window_runtime.h"
#include "shell/main_program.h"

int main() {
  marv::WindowRuntime runtime;
  return runtime.run([](marv::Runtime& rt) {
    marv::Game game(rt);
    marv::MAIN(game);
  });
}

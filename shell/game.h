// The context every procedure of the game receives: the runtime it draws
// and reads keys through, and the shared state. A test builds its own.
#pragma once

#include "screen/runtime.h"
#include "shell/state.h"

namespace marv {

struct Game {
  explicit Game(Runtime& runtime) : rt(runtime), st(runtime) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Runtime& rt;
  State st;
};

// Every procedure of the game: no parameters but the context, no result.
using Procedure = void (*)(Game&);

}  // namespace marv

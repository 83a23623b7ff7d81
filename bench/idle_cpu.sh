#!/usr/bin/env bash
# Idle cost of the game: starts it on a virtual display (Xvfb, 640x480) and
# measures the processor time it takes over some seconds while it waits for
# a key, first in the menu, then after "1" (a puzzle, once it asks for a
# figure). Prints the share of one core for each; the bar is 5 %.
#
# Usage: bench/idle_cpu.sh [GAME-BINARY] [SECONDS]   (default build/test/marvolentiquaris, 10)
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/test/marvolentiquaris}
seconds=${2:-10}
[ -x "$game" ] || { echo "no game at $game: build it first (scripts/test or cmake)" >&2; exit 1; }

xvfb_pid=
game_pid=
cleanup() {
  set +e
  for pid in $game_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  [ -n "${fifo_dir:-}" ] && rm -rf "$fifo_dir"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number on descriptor 3.
fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/ready"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$fifo_dir/ready" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 30 number <"$fifo_dir/ready"
export DISPLAY=":$number"

"$game" &
game_pid=$!
for _ in $(seq 300); do
  xdotool search --name '^Marvolentiquaris$' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1  # let start-up settle before measuring

ticks_per_second=$(getconf CLK_TCK)
# user + system time of the game, in clock ticks
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
measure() {
  local before after
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" -v what="$1" \
    'BEGIN { printf "%-28s %5.2f %% of one core over %d s\n", what, 100 * t / hz / s, s }'
}

measure "waiting in the menu:"
xdotool key 1
sleep 1
measure "waiting after \"1\":"

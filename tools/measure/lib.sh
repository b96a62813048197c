# Shared helpers of the measuring scripts: run the real game in a window under Xvfb (driven
# through the window tests' window_input.sh). Source it; it re-runs the calling script inside a
# fresh X server when there is none yet.
set -euo pipefail

measure_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
binary="${CARDMERGE_BINARY:-$measure_root/build/cardmerge}"
[ -x "$binary" ] || { echo "no game at $binary (build first, or set CARDMERGE_BINARY)"; exit 1; }
# shellcheck source=../../tests/e2e/lib/window_input.sh
source "$measure_root/tests/e2e/lib/window_input.sh"

if [ "${MEASURE_INSIDE_X:-}" != 1 ]; then
  export MEASURE_INSIDE_X=1 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
  exec xvfb-run -a -s "-screen 0 1080x1920x24" bash "$0" "$@"
fi

game_pid=""
stop_game() {
  [ -n "$game_pid" ] || return 0
  kill "$game_pid" 2> /dev/null || true
  wait "$game_pid" 2> /dev/null || true
  game_pid=""
}
trap stop_game EXIT

# A new data folder past the first-run guide.
still_data_dir() {
  local dir
  dir="$(mktemp -d)"
  past_the_guide "$dir"
  echo "$dir"
}

# start_program LOG PROGRAM ARGS...: starts a program in the background, logging to LOG;
# stop_game ends it.
start_program() {
  local log="$1"
  shift
  "$@" > "$log" 2>&1 &
  game_pid=$!
}

# start_game LOG ARGS...: starts the game in the background, logging to LOG.
start_game() {
  local log="$1"
  shift
  start_program "$log" "$binary" "$@"
}

# start_session [--past-the-guide]: starts the game in its window on a fresh data folder (one
# the first-run guide is done with, if asked) and waits for the main scene; the folders and the
# logs go when the script ends.
session_files=()
start_session() {
  local log dir
  log="$(mktemp)" dir="$(mktemp -d)"
  session_files+=("$log" "$dir")
  trap 'stop_game; rm -rf "${session_files[@]}"' EXIT
  [ "${1:-}" = --past-the-guide ] && past_the_guide "$dir"
  start_game "$log" --data-dir "$dir"
  wait_for_window "$game_pid"
  sleep 6.5  # the loading scene, then the main scene
}

# CPU seconds the game has used so far (user + system).
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15) / hz }' "/proc/$game_pid/stat"
}

# Resident memory of the game now, in MB.
rss_mb() {
  awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status"
}

# Peak resident memory of the game so far, in MB.
peak_rss_mb() {
  awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status"
}

now_ms() { date +%s%3N; }

# Drags the draw card onto each column in turn, as a finger would, then deals and shuffles.
play_a_round() {
  local column_x
  for column_x in 157.5 412.5 667.5 922.5; do
    hold_and_move 540 300 "$column_x" 960 6
    xdotool mouseup 1
    sleep 0.8
  done
  tap 900 150  # deal
  sleep 1.5
  tap 180 150  # shuffle (its whirl grows to ten times its size)
  sleep 3.5
}

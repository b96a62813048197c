# Shared helpers of the measuring scripts: run the real game in a window under Xvfb.
# Source it; it re-runs the calling script inside a fresh X server when there is none yet.
set -euo pipefail

measure_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
binary="${CARDMERGE_BINARY:-$measure_root/build/cardmerge}"
[ -x "$binary" ] || { echo "no game at $binary (build first, or set CARDMERGE_BINARY)"; exit 1; }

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

# A data folder past the first-run guide, so nothing on screen moves by itself.
still_data_dir() {
  local dir
  dir="$(mktemp -d)"
  printf 'wait 5.5\npref guideStep 2\n' | "$binary" --headless --data-dir "$dir" --script - > /dev/null 2>&1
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

# Finds the game's window: sets window, WIDTH and HEIGHT.
find_window() {
  window=$(xdotool search --sync --onlyvisible --pid "$game_pid" --name cardmerge | head -1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# Design point (1080 x 1920, y up) to window pixels.
at() {
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN { s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
    printf "%d %d", (w - 1080 * s) / 2 + x * s, (h - 1920 * s) / 2 + (1920 - y) * s }'
}

# tap X Y: a click at a design point.
tap() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" $(at "$1" "$2") click 1
}

# Drags the draw card onto each column in turn, as a finger would, then deals and shuffles.
play_a_round() {
  local column_x step
  for column_x in 157.5 412.5 667.5 922.5; do
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(at 540 300) mousedown 1
    for step in 1 2 3 4 5 6; do
      # shellcheck disable=SC2046
      xdotool mousemove --window "$window" $(at "$(awk -v c=$column_x -v t=$step 'BEGIN { print 540 + (c - 540) * t / 6 }')" \
        "$(awk -v t=$step 'BEGIN { print 300 + 660 * t / 6 }')")
      sleep 0.03
    done
    xdotool mouseup 1
    sleep 0.8
  done
  tap 900 150  # deal
  sleep 1.5
  tap 180 150  # shuffle (its whirl grows to ten times its size)
  sleep 3.5
}

# centre_of LINES PATH: the screen centre (design pixels) of the object at PATH once the driver
# LINES have run headless on a fresh install.
centre_of() {
  local scratch
  scratch="$(mktemp -d)"
  printf 'wait 5.5\n%b\ninspect %s\n' "$1" "$2" | "$binary" --headless --data-dir "$scratch" --script - 2> /dev/null |
    grep -o '"screen":{"centre":\[[-0-9.]*,[-0-9.]*\]' | grep -o '[-0-9.]*,[-0-9.]*' | tr , ' '
  rm -rf "$scratch"
}

# The pop-ups the developer menu lists, as the headless game reports its buttons.
menu_popups() {
  local scratch
  scratch="$(mktemp -d)"
  printf 'wait 5.5\nopen Dev/DeveloperMenu\nwait 0.5\ninspect DeveloperMenu\n' |
    "$binary" --headless --data-dir "$scratch" --script - 2> /dev/null |
    grep -o '"children":\[[^]]*\]' | grep -o '"Pop[A-Za-z0-9]*"' | tr -d '"'
  rm -rf "$scratch"
}

# Opens every pop-up of the developer menu in turn (F1, its button), each closed again where it
# has a close button. Where to tap is asked of the headless game before the window starts:
# run `find_popup_controls` first.
find_popup_controls() {
  popups=$(menu_popups)
  declare -gA menu_at close_at
  local popup
  for popup in $popups; do
    menu_at[$popup]=$(centre_of 'open Dev/DeveloperMenu' "DeveloperMenu/$popup" || true)
    close_at[$popup]=$(centre_of "open Pops/$popup\nwait 0.5" "$popup/close" || true)
  done
}
open_every_popup() {
  local popup
  for popup in $popups; do
    [ -n "${menu_at[$popup]}" ] || continue
    xdotool windowfocus --sync "$window" key --window "$window" F1
    sleep 0.5
    # shellcheck disable=SC2086
    tap ${menu_at[$popup]}
    sleep 1.5
    # shellcheck disable=SC2086
    [ -n "${close_at[$popup]}" ] && tap ${close_at[$popup]}
    sleep 1
  done
}

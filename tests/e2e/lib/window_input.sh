# Driving the game's window under Xvfb, shared by the window tests and tools/measure: waiting for
# the window, design points to window pixels, taps and keys, and where the headless game says
# its controls are. Every wait on the X server is bounded, so a window that never shows, never
# takes focus or never moves fails the run with a message instead of hanging it.
# The caller sets `binary` (the game) and may set `name` (for messages); the functions below set
# and use `window`, WIDTH and HEIGHT.

fail() { echo "${name:-${0##*/}}: $*"; exit 1; }

# How long one wait on the window may take, in seconds.
window_wait_limit=20

# Waits for the window of process $1: sets window, WIDTH and HEIGHT.
wait_for_window() {
  window=$(timeout 120 xdotool search --sync --onlyvisible --pid "$1" --name cardmerge | head -1) || true
  [ -n "$window" ] || fail "no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT
}

# xdotool ARGS for a command that waits on the window (--sync), bounded.
xdotool_waiting() {
  local status=0
  timeout "$window_wait_limit" xdotool "$@" || status=$?
  [ "$status" = 124 ] && fail "xdotool $* waited ${window_wait_limit} s in vain (the window never took focus or never changed)"
  [ "$status" = 0 ] || fail "xdotool $* failed with status $status"
}

# Gives the window the keyboard and waits until it has it; further arguments are xdotool
# commands run once it has (`type TEXT`, say).
focus_window() { xdotool_waiting windowfocus --sync "$window" "$@"; }

# press_key KEY...: keys the focused window takes.
press_key() { focus_window key --window "$window" "$@"; }

# Design pixels (1080 x 1920, y up) to window pixels, letterboxed as the game draws.
to_window() {
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
    ox = int((w - 1080 * s) / 2 + 0.5); oy = int((h - 1920 * s) / 2 + 0.5)
    printf "%d %d", ox + x * s, oy + (1920 - y) * s }'
}

# A tap at design pixels ($1, $2).
tap() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" $(to_window "$1" "$2") click 1
}

# hold_and_move FROM_X FROM_Y TO_X TO_Y STEPS: presses at a design point and moves there to
# another in STEPS steps, as a finger would; the button stays down (`xdotool mouseup 1` lets go).
hold_and_move() {
  local step x y
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" $(to_window "$1" "$2") mousedown 1
  for step in $(seq "$5"); do
    read -r x y < <(awk -v x0="$1" -v y0="$2" -v x1="$3" -v y1="$4" -v t="$step" -v n="$5" \
      'BEGIN { print x0 + (x1 - x0) * t / n, y0 + (y1 - y0) * t / n }')
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(to_window "$x" "$y")
    sleep 0.03
  done
}

# Plays the data folder $1 past the first-run guide, so that nothing on screen moves by itself.
past_the_guide() {
  printf 'wait 5.5\npref guideStep 2\n' | "$binary" --headless --data-dir "$1" --script - > /dev/null 2>&1
}

# Runs the driver LINES ($1) headless on a fresh install after the loading scene, with the
# game's further options ($2...), and prints its output.
headless_probe() {
  local lines="$1" scratch
  shift
  scratch="$(mktemp -d)"
  printf 'wait 5.5\n%b\n' "$lines" | "$binary" --headless "$@" --data-dir "$scratch" --script - 2> /dev/null || true
  rm -rf "$scratch"
}

# The screen centre (design pixels) of the object at PATH ($2) once the driver LINES ($1) have
# run headless on a fresh install; further arguments are options. Nothing when it is not there.
centre_of() {
  local lines="$1" path="$2"
  shift 2
  headless_probe "$lines\ninspect $path" "$@" |
    grep -o '"screen":{"centre":\[[-0-9.]*,[-0-9.]*\]' | grep -o '[-0-9.]*,[-0-9.]*' | tr , ' ' || true
}

# Sets `popups` (what the developer menu lists, as the headless game reports its buttons) and,
# for each, where its menu button (menu_at) and its close button (close_at, where it has one) are.
find_popup_controls() {
  popups=$(headless_probe 'open Dev/DeveloperMenu\nwait 0.5\ninspect DeveloperMenu' |
    grep -o '"children":\[[^]]*\]' | grep -o '"Pop[A-Za-z0-9]*"' | tr -d '"' || true)
  declare -gA menu_at close_at
  local popup
  for popup in $popups; do
    menu_at[$popup]=$(centre_of 'open Dev/DeveloperMenu' "DeveloperMenu/$popup")
    close_at[$popup]=$(centre_of "open Pops/$popup\nwait 0.5" "$popup/close")
  done
}

# Opens every pop-up of the developer menu in turn (F1, its button), each closed again where it
# has a close button; run find_popup_controls first, before the window starts.
open_every_popup() {
  local popup
  for popup in $popups; do
    [ -n "${menu_at[$popup]}" ] || continue
    press_key F1
    sleep 0.5
    # shellcheck disable=SC2086
    tap ${menu_at[$popup]}
    sleep 1.5
    # shellcheck disable=SC2086
    [ -n "${close_at[$popup]}" ] && tap ${close_at[$popup]}
    sleep 1
  done
}

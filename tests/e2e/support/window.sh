# Shared steps of the real-window tests, sourced by each of them after it set `name` (for
# messages and artifact files), `binary` and `artifacts`:
#   window_under_x "$@"   runs the test again inside Xvfb (once), with a data folder `data`, a
#                         scratch folder `probe`, `fail MESSAGE`, and cleanup on exit
#   centre_of LINES PATH [OPTIONS...]
#                         the screen centre (design pixels) of the object at PATH once the
#                         driver LINES have run headless on a fresh install
#   start_game ARGS...    starts the game on `data`, waits for its window and the main scene
#   to_window X Y         design pixels (1080 x 1920, y up) to window pixels, letterboxed
#   click X Y             a click at design pixels, then a moment for the frame
#   close_game            Ctrl+Q, as the close button would; the game saves on the way out

window_under_x() {
  local inside="CARDMERGE_E2E_INSIDE_X_${name^^}"
  if [ "${!inside:-}" != 1 ]; then
    for tool in xvfb-run xdotool import; do
      command -v "$tool" > /dev/null || { echo "$name: $tool is missing (install xvfb, xdotool, imagemagick)"; exit 1; }
    done
    mkdir -p "$artifacts"
    export "$inside=1" SDL_AUDIODRIVER=dummy
    exec xvfb-run -a -s "-screen 0 1080x1920x24" bash "$0" "$@"
  fi
  data="$(mktemp -d)"
  probe="$(mktemp -d)"
  game=""
  trap 'cleanup_window' EXIT
  # Under the leak checker, what the system libraries behind the window keep is not ours
  # (CI names its own list; a run without one gets this).
  if [[ "${LSAN_OPTIONS:-}" != *suppressions=* ]]; then
    printf 'leak:libdbus-1.so\nleak:libX11.so\nleak:libfontconfig.so\n' > "$probe/leaks.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$probe/leaks.supp"
  fi
}

fail() { echo "$name: $*"; exit 1; }

cleanup_window() {
  [ -n "$game" ] && kill "$game" 2> /dev/null || true
  rm -rf "$data" "$probe"
}

centre_of() {
  local lines="$1" path="$2" scratch
  shift 2
  scratch="$(mktemp -d -p "$probe")"
  printf 'wait 5.5\n%b\ninspect %s\n' "$lines" "$path" |
    "$binary" --headless "$@" --data-dir "$scratch" --script - 2> /dev/null |
    grep -o '"screen":{"centre":\[[-0-9.]*,[-0-9.]*\]' | grep -o '[-0-9.]*,[-0-9.]*' | tr , ' '
}

start_game() {
  "$binary" "$@" --data-dir "$data" > "$artifacts/$name.log" 2>&1 &
  game=$!
  window=$(xdotool search --sync --onlyvisible --pid "$game" --name cardmerge | head -1)
  [ -n "$window" ] || fail "no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT
  sleep 6.5  # the loading scene fills its bar for 5 s, then the main scene comes
}

to_window() {
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
    ox = int((w - 1080 * s) / 2 + 0.5); oy = int((h - 1920 * s) / 2 + 0.5)
    printf "%d %d", ox + x * s, oy + (1920 - y) * s }'
}

click() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" $(to_window "$1" "$2") click 1
  sleep 0.5
}

close_game() {
  xdotool windowfocus --sync "$window" key --window "$window" ctrl+q
  for _ in $(seq 50); do
    kill -0 "$game" 2> /dev/null || break
    sleep 0.2
  done
  kill -0 "$game" 2> /dev/null && fail "the game did not close"
  wait "$game" || fail "the game exited with status $?"
  game=""
}

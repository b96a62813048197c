# Shared by the window tests: runs the calling script again inside Xvfb, starts the game in a
# window, converts design pixels to window pixels, and closes the game as a player would.
# The caller sets `name` (for messages) and `artifacts`, then calls `inside_x "$@"` and
# `scratch_folders`.

fail() { echo "$name: $*"; exit 1; }

# Re-runs the calling script under Xvfb at the design size, once.
inside_x() {
  [ "${WINDOW_TEST_INSIDE_X:-}" = 1 ] && return 0
  for tool in xvfb-run xdotool import; do
    command -v "$tool" > /dev/null || { echo "$name: $tool is missing (install xvfb, xdotool, imagemagick)"; exit 1; }
  done
  mkdir -p "$artifacts"
  export WINDOW_TEST_INSIDE_X=1 SDL_AUDIODRIVER=dummy
  exec xvfb-run -a -s "-screen 0 1080x1920x24" bash "$0" "$@"
}

# A fresh data folder ($data) and a scratch folder ($probe) for the test, removed when it ends,
# together with the game ($game) if it still runs.
scratch_folders() {
  data="$(mktemp -d)"
  probe="$(mktemp -d)"
  game=""
  trap 'remove_scratch_folders' EXIT
}
remove_scratch_folders() {
  [ -n "$game" ] && kill "$game" 2> /dev/null || true
  rm -rf "$data" "$probe"
}

# Under the leak checker, what the system libraries behind the window keep is not ours
# (CI names its own list; a run without one gets this, written into folder $1).
suppress_system_leaks() {
  if [[ "${LSAN_OPTIONS:-}" != *suppressions=* ]]; then
    printf 'leak:libdbus-1.so\nleak:libX11.so\nleak:libfontconfig.so\n' > "$1/leaks.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$1/leaks.supp"
  fi
}

# The screen centre (design pixels) of the object at PATH ($2) once the driver LINES ($1) have
# run headless on a fresh install in a folder under $probe; further arguments are options.
centre_of() {
  local lines="$1" path="$2" scratch
  shift 2
  scratch="$(mktemp -d -p "$probe")"
  printf 'wait 5.5\n%b\ninspect %s\n' "$lines" "$path" |
    "$binary" --headless "$@" --data-dir "$scratch" --script - 2> /dev/null |
    grep -o '"screen":{"centre":\[[-0-9.]*,[-0-9.]*\]' | grep -o '[-0-9.]*,[-0-9.]*' | tr , ' '
}

# Starts the game with the given arguments, logging to $artifacts/$name.log; sets `game` (its
# pid), `window`, WIDTH and HEIGHT. The log goes through a pipe, so a file size limit put on the
# game (a full disk) does not cost the lines it writes about it.
start_game() {
  "$binary" "$@" > >(cat > "$artifacts/$name.log") 2>&1 &
  game=$!
  # Bounded: a game that never shows its window fails the test instead of hanging it.
  window=$(timeout 120 xdotool search --sync --onlyvisible --pid "$game" --name cardmerge | head -1) || true
  [ -n "$window" ] || fail "no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT
}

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

# Ctrl+Q closes the window as the close button would; the game saves on the way out.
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

# Shared by the window tests: runs the calling script again inside Xvfb, starts the game in a
# window and closes it as a player would; window_input.sh drives the window in between.
# The caller sets `binary`, `name` (for messages) and `artifacts`, then calls `inside_x "$@"`
# and `scratch_folders`.

# shellcheck source=lib/window_input.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_input.sh"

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

# Starts the game with the given arguments, logging to $artifacts/$name.log; sets `game` (its
# pid), `window`, WIDTH and HEIGHT. The log goes through a pipe, so a file size limit put on the
# game (a full disk) does not cost the lines it writes about it.
start_game() {
  "$binary" "$@" > >(cat > "$artifacts/$name.log") 2>&1 &
  game=$!
  wait_for_window "$game"
}

# Ctrl+Q closes the window as the close button would; the game saves on the way out.
close_game() {
  press_key ctrl+q
  for _ in $(seq 50); do
    kill -0 "$game" 2> /dev/null || break
    sleep 0.2
  done
  kill -0 "$game" 2> /dev/null && fail "the game did not close"
  wait "$game" || fail "the game exited with status $?"
  game=""
}

# Shared by the window tests: sourced after the test has set `binary`, `artifacts` and `name`.
# Runs the sourcing script again inside Xvfb, makes a fresh data folder (`data`) and a scratch
# folder (`probe`) that go, with the game still running as `game`, when the test ends, suppresses
# the system libraries' leaks under the leak checker, and converts design pixels to window pixels.

if [ "${CARDMERGE_INSIDE_X:-}" != 1 ]; then
  for tool in xvfb-run xdotool import; do
    command -v "$tool" > /dev/null || { echo "$name: $tool is missing (install xvfb, xdotool, imagemagick)"; exit 1; }
  done
  mkdir -p "$artifacts"
  export CARDMERGE_INSIDE_X=1 SDL_AUDIODRIVER=dummy
  exec xvfb-run -a -s "-screen 0 1080x1920x24" bash "$0" "$@"
fi

fail() { echo "$name: $*"; exit 1; }

data="$(mktemp -d)"
probe="$(mktemp -d)"
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2> /dev/null || true
  rm -rf "$data" "$probe"
}
trap cleanup EXIT

# Under the leak checker, what the system libraries behind the window keep is not ours
# (CI names its own list; a run without one gets this).
if [[ "${LSAN_OPTIONS:-}" != *suppressions=* ]]; then
  printf 'leak:libdbus-1.so\nleak:libX11.so\nleak:libfontconfig.so\n' > "$probe/leaks.supp"
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$probe/leaks.supp"
fi

# Design pixels (1080 x 1920, y up) to pixels of a window of WIDTH x HEIGHT, letterboxed as the
# game draws.
to_window() {
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
    ox = int((w - 1080 * s) / 2 + 0.5); oy = int((h - 1920 * s) / 2 + 0.5)
    printf "%d %d", ox + x * s, oy + (1920 - y) * s }'
}

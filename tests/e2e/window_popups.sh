#!/usr/bin/env bash
# The real window under Xvfb: F1 opens the developer menu, a click there opens the settings,
# a click on the music switch turns the music off; the window is closed and a headless run
# checks the stored switch. Where to click comes from the headless driver's `inspect`.
#   bash window_popups.sh CARDMERGE ARTIFACTS_DIR
set -euo pipefail

binary="$1"
artifacts="$2"

if [ "${WINDOW_POPUPS_INSIDE_X:-}" != 1 ]; then
  for tool in xvfb-run xdotool import; do
    command -v "$tool" > /dev/null || { echo "window_popups: $tool is missing (install xvfb, xdotool, imagemagick)"; exit 1; }
  done
  mkdir -p "$artifacts"
  export WINDOW_POPUPS_INSIDE_X=1 SDL_AUDIODRIVER=dummy
  exec xvfb-run -a -s "-screen 0 1080x1920x24" bash "$0" "$@"
fi

fail() { echo "window_popups: $*"; exit 1; }
data="$(mktemp -d)"
probe="$(mktemp -d)"
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2> /dev/null || true
  rm -rf "$data" "$probe"
}
trap cleanup EXIT

# The screen centre (design pixels) of the object at PATH once the driver lines have run.
centre_of() {
  printf 'wait 5.5\n%b\ninspect %s\n' "$1" "$2" |
    "$binary" --headless --data-dir "$probe" --script - 2> /dev/null |
    grep -o '"screen":{"centre":\[[-0-9.]*,[-0-9.]*\]' | grep -o '[-0-9.]*,[-0-9.]*' | tr , ' '
}
read -r menu_x menu_y < <(centre_of 'open Dev/DeveloperMenu' DeveloperMenu/PopSettingPanel)
read -r music_x music_y < <(centre_of 'open Pops/PopSettingPanel\nwait 0.1' PopSettingPanel/ChangeMusic)
[ -n "$menu_x" ] && [ -n "$music_x" ] || fail "the driver did not find the controls"

if [[ "${LSAN_OPTIONS:-}" != *suppressions=* ]]; then
  printf 'leak:libdbus-1.so\nleak:libX11.so\nleak:libfontconfig.so\n' > "$probe/leaks.supp"
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$probe/leaks.supp"
fi

"$binary" --seed 7 --data-dir "$data" > "$artifacts/window_popups.log" 2>&1 &
game=$!
window=$(xdotool search --sync --onlyvisible --pid "$game" --name cardmerge | head -1)
[ -n "$window" ] || fail "no window appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT
sleep 6.5  # the loading scene fills its bar for 5 s, then the main scene comes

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

xdotool windowfocus --sync "$window" key --window "$window" F1
sleep 0.5
import -window root "$artifacts/window_popups_menu.png"
click "$menu_x" "$menu_y"
click "$music_x" "$music_y"
import -window root "$artifacts/window_popups_settings.png"

xdotool windowfocus --sync "$window" key --window "$window" ctrl+q
for _ in $(seq 50); do
  kill -0 "$game" 2> /dev/null || break
  sleep 0.2
done
kill -0 "$game" 2> /dev/null && fail "the game did not close"
wait "$game" || fail "the game exited with status $?"
game=""

music=$(printf 'dump\n' | "$binary" --headless --data-dir "$data" --script - 2> /dev/null | grep -o '"music_on":[0-9]*' | cut -d: -f2)
[ "$music" = 0 ] || fail "music_on is '$music' after the tap on the switch, expected 0"
echo "window_popups: F1 opened the menu, the settings opened from it and the music switch stored 0"

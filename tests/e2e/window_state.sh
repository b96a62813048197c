#!/usr/bin/env bash
# The real window under Xvfb comes back where it was: moved and resized, it opens there again;
# switched to fullscreen with F11, it opens filling the screen and F11 gives it back its own
# place and size; saved at a place no display shows today, it opens on the screen at its size.
#   bash window_state.sh CARDMERGE ARTIFACTS_DIR
set -euo pipefail

binary="$1"
artifacts="$2"

name=window_state
# shellcheck source=lib/window_session.sh
source "$(dirname "$0")/lib/window_session.sh"
inside_x "$@"
scratch_folders
suppress_system_leaks "$probe"

# Checks the window's place and size: expect_geometry X Y W H.
expect_geometry() {
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' ')
  [ "$geometry" = "X=$1 Y=$2 WIDTH=$3 HEIGHT=$4 " ] || fail "the window is at '$geometry', expected $1,$2 $3x$4"
}
# Whether the window opened filling the screen, as the game's first lines say (Xvfb runs no
# window manager that would resize it).
opened_fullscreen() { grep -q "^window at .*, filling the screen" "$artifacts/$name.log"; }
stored() { printf 'dump\n' | "$binary" --headless --data-dir "$data" --script - 2> /dev/null | grep -o "\"$1\":[-0-9]*" | cut -d: -f2; }
press() { press_key "$1"; sleep 0.5; }

start_game --data-dir "$data"
sleep 1
xdotool_waiting windowmove --sync "$window" 100 200
xdotool_waiting windowsize --sync "$window" 450 800
sleep 0.5
close_game

start_game --data-dir "$data"
sleep 1
expect_geometry 100 200 450 800
opened_fullscreen && fail "the window fills the screen before F11"
press F11
close_game
[ "$(stored windowFullscreen)" = 1 ] || fail "fullscreen was not kept"

start_game --data-dir "$data"
sleep 1
opened_fullscreen || fail "the window did not come back filling the screen"
press F11
close_game
[ "$(stored windowFullscreen)" = 0 ] || fail "leaving fullscreen was not kept"

start_game --data-dir "$data"
sleep 1
expect_geometry 100 200 450 800
close_game

# A place on a display that is gone: the window lands on this screen, centred, at its size.
printf 'pref windowX 5000\npref windowY -3000\n' | "$binary" --headless --data-dir "$data" --script - > /dev/null 2>&1
start_game --data-dir "$data"
sleep 1
expect_geometry 315 560 450 800
import -window root "$artifacts/window_state.png"
close_game
echo "window_state: place, size and fullscreen came back; a place off every display landed on the screen"

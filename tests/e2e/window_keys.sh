#!/usr/bin/env bash
# The real window under Xvfb played from the keyboard: the draw card dropped with a digit, a
# card picked up with Shift and a digit and dropped with another, the key help opened with `?`
# and closed with Esc. The saved board must be the one the same keys leave in a headless run.
#   bash window_keys.sh CARDMERGE ARTIFACTS_DIR
set -euo pipefail

binary="$1"
artifacts="$2"
seed=7

name=window_keys
# shellcheck source=lib/window_session.sh
source "$(dirname "$0")/lib/window_session.sh"
inside_x "$@"
scratch_folders
suppress_system_leaks "$probe"

# The drop merges three times, and the third merge's cash pop-up takes the keys until it goes.
expected=$(printf 'wait 5.5\nkey 2\nwait 4\nkey shift+3\nkey 4\nwait 1\n' |
  "$binary" --headless --seed "$seed" --data-dir "$probe" --script - 2> /dev/null > /dev/null
  printf 'dump\n' | "$binary" --headless --data-dir "$probe" --script - 2> /dev/null | grep -o '"cardHistory":"[^"]*"')

press() { xdotool key --window "$window" "$1"; sleep "${2:-1}"; }

start_game --seed "$seed" --data-dir "$data"
sleep 6.5  # the loading scene fills its bar for 5 s, then the main scene comes
focus_window
press 2 4  # room for the merges and the cash pop-up on a busy machine
press shift+3 0.5
import -window root "$artifacts/window_keys_picked_up.png"
press 4
press question 0.5
import -window root "$artifacts/window_keys_help.png"
press Escape
close_game

history=$(printf 'dump\n' | "$binary" --headless --data-dir "$data" --script - 2> /dev/null | grep -o '"cardHistory":"[^"]*"')
[ -n "$expected" ] || fail "the headless run saved no board"
[ "$history" = "$expected" ] || fail "the keys saved $history in the window, $expected headless"
echo "window_keys: the keys played as in the headless run: $history"

#!/usr/bin/env bash
# The real window under Xvfb: start cardmerge on a fresh data folder, drag the draw card onto a
# column with the mouse, take a screenshot, close the window, and check with a headless run
# that the saved board gained the card.
#   bash window_drag.sh CARDMERGE ARTIFACTS_DIR
set -euo pipefail

binary="$1"
artifacts="$2"
seed=7

name=window_drag
# shellcheck source=lib/window_session.sh
source "$(dirname "$0")/lib/window_session.sh"
inside_x "$@"
scratch_folders

# A seeded run deals the same draw card every time; a headless run of that seed says which.
draw=$(printf 'wait 5.5\ndump\n' | "$binary" --headless --seed "$seed" --data-dir "$probe" --script - 2> /dev/null | grep -o '"draw":[0-9]*' | cut -d: -f2)
case "$draw" in
  2) column=1; expected="32_4+16_8_4_2+4_8_2+2" ;;   # onto 16 8 4: no merge
  4) column=3; expected="32_4+16_8_4+4_8_2+2_4" ;;   # onto 2: no merge
  *) fail "unexpected draw card '$draw'" ;;
esac
column_x=(-382.5 -127.5 127.5 382.5)

suppress_system_leaks "$probe"

start_game --seed "$seed" --data-dir "$data"
sleep 6.5  # the loading scene fills its bar for 5 s, then the main scene comes

# From where the draw card rests to the column's middle.
hold_and_move 540 300 "$(awk -v c="${column_x[$column]}" 'BEGIN { print 540 + c }')" 960 10
import -window root "$artifacts/window_drag_dragging.png"
xdotool mouseup 1
sleep 1
import -window root "$artifacts/window_drag.png"

close_game

history=$(printf 'dump\n' | "$binary" --headless --data-dir "$data" --script - 2> /dev/null | grep -o '"cardHistory":"[^"]*"' | cut -d'"' -f4)
[ "$history" = "$expected" ] || fail "saved board is '$history', expected '$expected' (draw card $draw onto column $column)"
echo "window_drag: the draw card ($draw) joined column $column and was saved: $history"

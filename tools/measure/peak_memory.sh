#!/usr/bin/env bash
# Peak resident memory of a session: loading scene, main scene, a few drags of the draw card
# onto each column, a deal and a shuffle (whose whirl grows to ten times its size).
#   tools/measure/peak_memory.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
log="$(mktemp)"
data="$(mktemp -d)"
start_game "$log" --data-dir "$data"
window=$(xdotool search --sync --onlyvisible --pid "$game_pid" --name cardmerge | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 6.5
# Design point (1080 x 1920, y up) to window pixels.
at() { awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN { s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
  printf "%d %d", (w - 1080 * s) / 2 + x * s, (h - 1920 * s) / 2 + (1920 - y) * s }'; }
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
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(at 900 150) click 1  # deal
sleep 1.5
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(at 180 150) click 1  # shuffle
sleep 3.5
echo "peak resident memory: $(peak_rss_mb) MB"
stop_game
rm -rf "$data" "$log"

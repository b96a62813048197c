#!/usr/bin/env bash
# Peak resident memory of a session: loading scene, main scene, a drag of the draw card onto
# each column, a deal and a shuffle (whose whirl grows to ten times its size).
#   tools/measure/peak_memory.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
log="$(mktemp)"
data="$(mktemp -d)"
start_game "$log" --data-dir "$data"
find_window
sleep 6.5
play_a_round
echo "peak resident memory: $(peak_rss_mb) MB"
stop_game
rm -rf "$data" "$log"

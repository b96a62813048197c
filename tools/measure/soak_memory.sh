#!/usr/bin/env bash
# Resident memory over a long session in the window: rounds of drags, deals and shuffles for
# MINUTES (default 10). Memory is taken after each round; the first minute warms the caches.
# Prints the resident memory after the first minute, at the end and at its highest, and how
# far it moved: flat means within 5 %.
#   tools/measure/soak_memory.sh [MINUTES]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
minutes="${1:-10}"
log="$(mktemp)"
data="$(mktemp -d)"
start_game "$log" --data-dir "$data"
find_window
sleep 6.5
started=$(date +%s)
warm=""
highest=0
rounds=0
while [ $(($(date +%s) - started)) -lt $((minutes * 60)) ]; do
  play_a_round
  rounds=$((rounds + 1))
  now=$(rss_mb)
  highest=$(awk -v a="$highest" -v b="$now" 'BEGIN { print (b > a ? b : a) }')
  if [ -z "$warm" ] && [ $(($(date +%s) - started)) -ge 60 ]; then warm="$now"; highest="$now"; fi
done
awk -v w="$warm" -v e="$now" -v h="$highest" -v r="$rounds" -v m="$minutes" 'BEGIN {
  printf "resident memory over %d min (%d rounds): %.1f MB after the first minute, %.1f MB at the end, %.1f MB at most (%+.1f %% at the end, %+.1f %% at most)\n",
    m, r, w, e, h, (e - w) / w * 100, (h - w) / w * 100 }'
stop_game
rm -rf "$data" "$log"

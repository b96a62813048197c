#!/usr/bin/env bash
# Resident memory over a long session in the window: rounds of drags, deals and shuffles for
# MINUTES (default 10). Memory is read after each round once the round's passing textures (the
# shuffle whirl's, cards that flew) are let go: the texture caches keep an entry 600 frames
# after its last use and sweep every 120, so 12.5 s of rest at 60 frames a second clears them.
# The reference is the first such reading after a warm-up round, when every kind of texture
# the rounds make has been made once. Prints the reference, the end and the highest reading,
# and how far they moved from the reference: flat means within 5 %. With a second argument,
# every reading goes to that file ("round seconds MB", one a line).
#   tools/measure/soak_memory.sh [MINUTES [TRACE_FILE]]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
minutes="${1:-10}"
trace="${2:-/dev/null}"
start_session

settled_round() {
  play_a_round
  sleep 12.5
}

settled_round  # the warm-up
reference=$(rss_mb)
started=$(date +%s)
echo "0 0 $reference" > "$trace"
highest="$reference"
rounds=0
while [ $(($(date +%s) - started)) -lt $((minutes * 60)) ]; do
  settled_round
  rounds=$((rounds + 1))
  now=$(rss_mb)
  echo "$rounds $(($(date +%s) - started)) $now" >> "$trace"
  highest=$(awk -v a="$highest" -v b="$now" 'BEGIN { print (b > a ? b : a) }')
done
awk -v w="$reference" -v e="$now" -v h="$highest" -v r="$rounds" -v m="$minutes" 'BEGIN {
  printf "resident memory over %d min (%d rounds): %.1f MB after the warm-up round, %.1f MB at the end, %.1f MB at most (%+.1f %% at the end, %+.1f %% at most)\n",
    m, r, w, e, h, (e - w) / w * 100, (h - w) / w * 100 }'

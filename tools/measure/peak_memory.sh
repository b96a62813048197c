#!/usr/bin/env bash
# Peak resident memory of two sessions, and the higher of them: the very first start (loading
# scene painting every picture, main scene with the first-run guide's pop-ups, a drag of the
# draw card onto each column, a deal and a shuffle, which the guide's pop-ups may take), then a
# start past the guide playing the same round, so its shuffle's whirl (grown to ten times its
# size) surely plays. With --popups, the second session then opens every pop-up of the
# developer menu in turn and closes it again.
#   tools/measure/peak_memory.sh [--popups]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
with_popups=""
[ "${1:-}" = --popups ] && with_popups=1
[ -n "$with_popups" ] && find_popup_controls

start_session
play_a_round
first_start=$(peak_rss_mb)
stop_game

start_session --past-the-guide
play_a_round
press_key s  # a shuffle by key too, in case the tap was taken
sleep 3.5
[ -n "$with_popups" ] && open_every_popup
past_the_guide=$(peak_rss_mb)

echo "first start: $first_start MB; past the guide: $past_the_guide MB"
echo "peak resident memory${with_popups:+ (with every pop-up)}: $(awk -v a="$first_start" -v b="$past_the_guide" 'BEGIN { print (a > b ? a : b) }') MB"

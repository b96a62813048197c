#!/usr/bin/env bash
# Peak resident memory of a session: loading scene, main scene, a drag of the draw card onto
# each column, a deal and a shuffle (whose whirl grows to ten times its size); with --popups,
# then every pop-up of the developer menu opened in turn and closed again.
#   tools/measure/peak_memory.sh [--popups]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
with_popups=""
[ "${1:-}" = --popups ] && with_popups=1
[ -n "$with_popups" ] && find_popup_controls
start_session
play_a_round
[ -n "$with_popups" ] && open_every_popup
echo "peak resident memory${with_popups:+ (with every pop-up)}: $(peak_rss_mb) MB"

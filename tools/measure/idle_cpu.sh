#!/usr/bin/env bash
# CPU the game uses while the board is still: the main scene up, the guide over, nothing
# pressed or moving. Share of one core over a quiet stretch.
#   tools/measure/idle_cpu.sh [SECONDS]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
seconds="${1:-10}"
log="$(mktemp)"
data="$(still_data_dir)"
start_game "$log" --data-dir "$data"
sleep 8  # loading scene, main scene, first textures
before=$(cpu_seconds)
sleep "$seconds"
after=$(cpu_seconds)
awk -v a="$before" -v b="$after" -v s="$seconds" 'BEGIN { printf "CPU while the board is still: %.2f%% of one core (%.3f s over %d s)\n", (b - a) / s * 100, b - a, s }'
stop_game
rm -rf "$data" "$log"

#!/usr/bin/env bash
# CPU the game uses while the board is still: the main scene up, the guide over, nothing
# pressed or moving (the music plays). Share of one core over a quiet stretch, then each
# thread's share and wake-ups from the scheduler's own nanosecond counts.
#   tools/measure/idle_cpu.sh [SECONDS]
# The process figure counts 10 ms ticks: 60 s resolve 0.017 % of a core.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
seconds="${1:-60}"
log="$(mktemp)"
data="$(still_data_dir)"
start_game "$log" --data-dir "$data"
sleep 8  # loading scene, main scene, first textures

threads() {  # one line per thread: id, name, run time (ns), voluntary switches (wake-ups)
  local task
  for task in /proc/"$game_pid"/task/*; do
    printf '%s %s %s %s\n' "${task##*/}" "$(tr ' ' _ < "$task/comm")" "$(cut -d' ' -f1 "$task/schedstat")" \
      "$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status")"
  done | sort
}

threads_before="$(threads)"
before=$(cpu_seconds)
sleep "$seconds"
after=$(cpu_seconds)
threads_after="$(threads)"
awk -v a="$before" -v b="$after" -v s="$seconds" 'BEGIN { printf "CPU while the board is still: %.3f%% of one core (%.3f s over %d s)\n", (b - a) / s * 100, b - a, s }'
join <(echo "$threads_before") <(echo "$threads_after") | awk -v s="$seconds" '
  { ms = ($6 - $3) / 1e6; if (ms > 0.05) printf "  thread %s: %.3f%% of one core, %.1f wake-ups a second\n", $2, ms / s / 10, ($7 - $4) / s }'
stop_game
rm -rf "$data" "$log"

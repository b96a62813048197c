#!/usr/bin/env bash
# Start to first presented frame of the window, measured from just before the process is
# started to the moment it reports its first frame on screen, side by side with the empty
# SDL2 + SDL2_ttf window app of bench/baseline (runs alternate, so load swings hit both).
# The game runs with a data folder that exists already (the common case) and a fresh one.
#   tools/measure/startup.sh [RUNS]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
runs="${1:-5}"
baseline="${CARDMERGE_BASELINE:-$(dirname "$binary")/bench/empty_window}"
[ -x "$baseline" ] || { echo "no baseline at $baseline (build with benchmarks, or set CARDMERGE_BASELINE)"; exit 1; }
log="$(mktemp)"
data="$(still_data_dir)"

measure() {  # measure PROGRAM ARGS...: prints the milliseconds to its first frame
  local before first
  : > "$log"  # before the start: the program's own truncation may come after the first look
  before=$(now_ms)
  start_program "$log" "$@"
  for _ in $(seq 100); do
    first=$(grep -o 'first frame presented at unix ms [0-9]*' "$log" | grep -o '[0-9]*$' || true)
    [ -n "$first" ] && break
    sleep 0.05
  done
  stop_game
  [ -n "$first" ] || { echo "no first frame reported by $1" >&2; exit 1; }
  echo $((first - before))
}

median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
report() {  # report LABEL TIMES...
  local label="$1"
  shift
  echo "start to first frame, $label: $(printf '%s\n' "$@" | sort -n | tr '\n' ' ')ms (median $(median "$@") ms)"
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
base=() existing=() fresh=()
for _ in $(seq "$runs"); do
  base+=("$(measure "$baseline")")
  existing+=("$(measure "$binary" --verbose --data-dir "$data")")
  dir="$(mktemp -d)"
  fresh+=("$(measure "$binary" --verbose --data-dir "$dir")")
  rm -rf "$dir"
done
report "empty window app" "${base[@]}"
report "game, existing data folder" "${existing[@]}"
report "game, fresh data folder" "${fresh[@]}"
awk -v g="$(median "${existing[@]}")" -v b="$(median "${base[@]}")" \
  'BEGIN { printf "ratio game / empty window app (medians, existing data folder): %.2f (goal <= 1.5)\n", g / b }'
rm -rf "$data" "$log"

#!/usr/bin/env bash
# Start to first presented frame of the window, measured from just before the process is
# started to the moment the game reports its first frame on screen. Runs a few times, with a
# data folder that exists already (the common case) and a fresh one.
#   tools/measure/startup.sh [RUNS]
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
runs="${1:-5}"
log="$(mktemp)"
data="$(still_data_dir)"

measure() {  # measure DATA_DIR: prints the milliseconds to the first frame
  local before first
  before=$(now_ms)
  start_game "$log" --verbose --data-dir "$1"
  for _ in $(seq 100); do
    first=$(grep -o 'first frame presented at unix ms [0-9]*' "$log" | grep -o '[0-9]*$' || true)
    [ -n "$first" ] && break
    sleep 0.05
  done
  stop_game
  [ -n "$first" ] || { echo "no first frame reported" >&2; exit 1; }
  echo $((first - before))
}

for kind in existing fresh; do
  times=()
  for _ in $(seq "$runs"); do
    if [ "$kind" = fresh ]; then dir="$(mktemp -d)"; else dir="$data"; fi
    times+=("$(measure "$dir")")
    [ "$kind" = fresh ] && rm -rf "$dir"
  done
  sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
  echo "start to first frame, $kind data folder: ${sorted}ms (median $(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }') ms)"
done
rm -rf "$data" "$log"

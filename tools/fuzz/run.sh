#!/usr/bin/env bash
# Runs every fuzz target at once, each for SECONDS, starting from the seed corpus checked in
# beside this script (new inputs go to a scratch copy, so the checked-in seeds stay small).
# Prints one line a target: executions, executions a second, crashes; exits non-zero on a crash.
# Names after SECONDS run only those targets (store_file, say).
#   tools/fuzz/run.sh BUILD_DIR [SECONDS [TARGET...]]
# BUILD_DIR is a clang build configured with -DCARDMERGE_FUZZ=ON, its target `fuzz` built.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:?usage: tools/fuzz/run.sh BUILD_DIR [SECONDS [TARGET...]]}" && pwd)"
seconds="${2:-30}"
shift $(($# < 2 ? $# : 2))
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

declare -A max_len=([card_history]=4096 [date_text]=64 [rich_text]=512 [script]=1024 [settings]=4096 [store_file]=65536)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${!max_len[@]}")
for name in "${targets[@]}"; do
  [ -n "${max_len[$name]:-}" ] || { echo "no fuzz target named $name (known: ${!max_len[*]})"; exit 2; }
done
for name in "${targets[@]}"; do
  binary="$build/tools/fuzz/${name}_fuzz"
  [ -x "$binary" ] || { echo "no fuzz target at $binary (build the target fuzz first)"; exit 1; }
  mkdir -p "$work/$name/corpus" "$work/$name/crashes"
  cp "$here/corpus/$name/"* "$work/$name/corpus/"
  # Without errexit here, a target that fails still leaves its status behind.
  (set +e; cd "$work/$name" && "$binary" -max_total_time="$seconds" -max_len="${max_len[$name]}" -print_final_stats=1 \
    -artifact_prefix="$work/$name/crashes/" corpus > log 2>&1; echo $? > status) &
done
wait

failed=0
printf '%-14s %12s %10s %8s\n' target executions exec/s crashes
for name in $(printf '%s\n' "${targets[@]}" | sort); do
  log="$work/$name/log"
  runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
  rate=$(awk '/stat::average_exec_per_sec/ { print $2 }' "$log")
  crashes=$(find "$work/$name/crashes" -type f | wc -l)
  printf '%-14s %12s %10s %8s\n' "$name" "${runs:-?}" "${rate:-?}" "$crashes"
  if [ "$(cat "$work/$name/status")" != 0 ] || [ "$crashes" != 0 ]; then
    failed=1
    echo "--- $name failed; its log ends:"
    tail -40 "$log"
    for crash in "$work/$name/crashes/"*; do [ -f "$crash" ] && echo "input (base64): $(base64 -w0 "$crash")"; done
  fi
done
exit "$failed"

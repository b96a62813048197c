#!/usr/bin/env bash
# Every figure of the game in one Markdown table: start-up against the empty window app, frame
# times in the window, the benchmarks (draw, update, store, headless speed), idle CPU, peak
# memory, a kill sweep and fuzzing. Window figures are medians of RUNS runs. The kill sweep is a
# short run unless --kills asks for more; fuzzing is read from docs/PROOF.md unless --fuzz-build
# names a clang build of the fuzz targets to run. With --readme the table also replaces the one
# in README.md.
#   tools/measure/summary.sh [--runs N] [--kills N] [--fuzz-build DIR] [--fuzz-seconds S] [--readme]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${CARDMERGE_BUILD_DIR:-$root/build}"
measure="$root/tools/measure"
runs=3 kills=300 fuzz_build="" fuzz_seconds=30 readme=0
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --kills) kills="$2"; shift 2 ;;
    --fuzz-build) fuzz_build="$2"; shift 2 ;;
    --fuzz-seconds) fuzz_seconds="$2"; shift 2 ;;
    --readme) readme=1; shift ;;
    *) echo "usage: tools/measure/summary.sh [--runs N] [--kills N] [--fuzz-build DIR] [--fuzz-seconds S] [--readme]" >&2; exit 2 ;;
  esac
done
export CARDMERGE_BINARY="$build/cardmerge"
for program in cardmerge bench/empty_window bench/store_bench bench/render_bench bench/main_screen_bench \
  bench/board_bench tools/killsweep/killsweep; do
  [ -x "$build/$program" ] || { echo "no $build/$program (build first: bash tools/build.sh)" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

load() { cut -d' ' -f1 /proc/loadavg; }
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
loads=()
note_load() { loads+=("$(load)"); }

# One benchmark's figure from Google Benchmark's JSON: `real_time` (in its unit) or a counter.
bench_json() {  # bench_json PROGRAM FILTER
  "$build/bench/$1" --benchmark_filter="$2" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/$1.json" --benchmark_out_format=json > /dev/null 2>&1
}
bench_value() {  # bench_value PROGRAM NAME FIELD: the median's field
  jq -r --arg n "$2_median" --arg f "$3" '.benchmarks[] | select(.name == $n) | .[$f]' "$work/$1.json"
}

echo "measuring: start-up, frame times, idle CPU and peak memory ($runs runs each), benchmarks, kill sweep..." >&2

# Start-up: the script alternates the game and the empty window app; its ratio is of medians.
ratios=() game_ms=() base_ms=()
for _ in $(seq "$runs"); do
  note_load
  out="$(bash "$measure/startup.sh" 5)"
  ratios+=("$(sed -n 's/^ratio.*: \([0-9.]*\) .*/\1/p' <<< "$out")")
  game_ms+=("$(sed -n 's/^start to first frame, game, existing.*(median \([0-9]*\) ms)/\1/p' <<< "$out")")
  base_ms+=("$(sed -n 's/^start to first frame, empty window app.*(median \([0-9]*\) ms)/\1/p' <<< "$out")")
done

# Frame times of the scripted session: loading, the main scene, every pop-up's first opening.
p99s=() longests=() overs=() frames=()
for _ in $(seq "$runs"); do
  note_load
  out="$(bash "$measure/frame_times.sh")"
  line="$(grep '^frame time:' <<< "$out")"
  frames+=("$(sed -n 's/^frame time: \([0-9]*\) frames.*/\1/p' <<< "$line")")
  p99s+=("$(sed -n 's/.*p99 \([0-9.]*\) ms.*/\1/p' <<< "$line")")
  longests+=("$(sed -n 's/.*longest \([0-9.]*\) ms.*/\1/p' <<< "$line")")
  overs+=("$(grep -c '^long frame' <<< "$out" || true)")
done

idles=() peaks=()
for _ in $(seq "$runs"); do
  note_load
  idles+=("$(bash "$measure/idle_cpu.sh" | sed -n 's/.*still: \([0-9.]*\)%.*/\1/p')")
  note_load
  peaks+=("$(bash "$measure/peak_memory.sh" | sed -n 's/^peak resident memory: \([0-9.]*\) MB/\1/p')")
done

note_load
bench_json render_bench 'BM_DrawMainSceneFullBoard|BM_DrawPopUpOverFullBoard|BM_DrawShuffleWhirl'
bench_json main_screen_bench 'BM_MainScreenFrameWithToastsAndBurst'
bench_json store_bench 'BM_GetInt|BM_SetThenFlushPerFrame/100/60'
bench_json board_bench 'BM_FullBoardWithTweens'
draw_ms="$(bench_value render_bench BM_DrawMainSceneFullBoard real_time)"
popup_ms="$(bench_value render_bench BM_DrawPopUpOverFullBoard/settings real_time)"
# The shuffle's slowest stage: cards flying in, gathered as the whirl grows and turns, flying
# back as it blows up, landed as it fades out.
whirl_ms="$(for frame in 6 30 66 156 172; do bench_value render_bench "BM_DrawShuffleWhirl/$frame/iterations:100" real_time; done | sort -g | tail -1)"
update_us="$(bench_value main_screen_bench BM_MainScreenFrameWithToastsAndBurst real_time)"
get_ns="$(bench_value store_bench BM_GetInt real_time)"
# An inverted rate counter: seconds a set.
set_ns="$(awk -v s="$(bench_value store_bench BM_SetThenFlushPerFrame/100/60/real_time per_set_ns)" 'BEGIN { print s * 1e9 }')"
speed="$(bench_value board_bench BM_FullBoardWithTweens virtual_s_per_wall_s)"

note_load
sweep="$("$build/tools/killsweep/killsweep" --binary "$build/cardmerge" --kills "$kills" --jobs 6 --work-dir "$work/sweep" 2>&1 || true)"
sweep_figure() { sed -n "s/^$1: \([0-9]*\).*/\1/p" <<< "$sweep"; }
killed="$(sweep_figure kills)" lost="$(sweep_figure 'lost committed writes')" unreadable="$(sweep_figure 'unreadable stores')"

if [ -n "$fuzz_build" ]; then
  note_load
  fuzz="$(bash "$root/tools/fuzz/run.sh" "$fuzz_build" "$fuzz_seconds" || true)"
  fuzz_runs="$(awk 'NR > 1 && $2 ~ /^[0-9]+$/ { n += $2; c += $4; t++ } END { printf "%d targets, %d executions, %d crashes", t, n, c }' <<< "$fuzz")"
  fuzz_source="run now, ${fuzz_seconds} s a target"
else
  # Its table's rows: | target | executions | exec/s | crashes |
  fuzz_runs="$(awk -F'|' '/^## / { on = ($0 ~ /^## Fuzzing/) } on { gsub(/[ ,]/, "", $3) } on && $3 ~ /^[0-9]+$/ { n += $3; c += $5; t++ }
    END { printf "%d targets, %d executions, %d crashes", t, n, c }' "$root/docs/PROOF.md")"
  fuzz_source="read from docs/PROOF.md"
fi

verdict() { awk -v v="$1" -v g="$2" 'BEGIN { print (v <= g ? "met" : "not met") }'; }
fmt() { awk -v v="$1" -v d="$2" 'BEGIN { printf "%.*f", d, v }'; }

ratio="$(median "${ratios[@]}")" p99="$(median "${p99s[@]}")" longest="$(median "${longests[@]}")"
idle="$(median "${idles[@]}")" peak="$(median "${peaks[@]}")"
table="$work/table.md"
{
  echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') by \`bash tools/measure/summary.sh\` (window figures: medians of $runs runs" \
    "under Xvfb, software renderer), load average $(median "${loads[@]}") (from $(printf '%s\n' "${loads[@]}" | sort -n | head -1)" \
    "to $(printf '%s\n' "${loads[@]}" | sort -n | tail -1)) on $(nproc) cores."
  echo
  echo "| figure | goal | measured | verdict |"
  echo "|---|---|---|---|"
  echo "| start to first frame, game / empty window app | ≤ 1.5 × | $(fmt "$ratio" 2) × ($(median "${game_ms[@]}") ms against $(median "${base_ms[@]}") ms) | $(verdict "$ratio" 1.5) |"
  echo "| longest window frame (loading, main scene, every pop-up's first opening) | ≤ 16.7 ms | $(fmt "$longest" 1) ms | $(verdict "$longest" 16.7) |"
  echo "| 99th percentile of window frames | ≤ 16.7 ms | $(fmt "$p99" 1) ms ($(median "${frames[@]}") frames, $(median "${overs[@]}") over 16.7 ms) | $(verdict "$p99" 16.7) |"
  echo "| draw: main scene with a full board, offscreen 1080 × 1920 (\`render_bench\`) | ≤ 4 ms | $(fmt "$draw_ms" 2) ms | $(verdict "$draw_ms" 4) |"
  echo "| draw: a pop-up open over the full board, the game running (\`render_bench\`) | ≤ 4 ms | $(fmt "$popup_ms" 2) ms | $(verdict "$popup_ms" 4) |"
  echo "| draw: the shuffle's whirl over the full board, its slowest stage (\`render_bench\`) | ≤ 4 ms | $(fmt "$whirl_ms" 2) ms | $(verdict "$whirl_ms" 4) |"
  echo "| update: main-screen frame with ten toasts and a fly-in burst (\`main_screen_bench\`) | ≤ 100 µs | $(fmt "$update_us" 1) µs | $(verdict "$update_us" 100) |"
  echo "| store get (\`store_bench\`) | ≤ 100 ns | $(fmt "$get_ns" 1) ns | $(verdict "$get_ns" 100) |"
  echo "| store set, flushed once a frame (\`store_bench\`) | ≤ 2 µs | $(fmt "$set_ns" 0) ns | $(verdict "$set_ns" 2000) |"
  echo "| headless speed, full board (\`board_bench\`) | ≥ 1,000 × real time | $(fmt "$speed" 0) × | $(verdict 1000 "$speed") |"
  echo "| CPU with the board still | ≤ 0.1 % of a core | $(fmt "$idle" 2) % | $(verdict "$idle" 0.1) |"
  echo "| peak resident memory of a session | ≤ 45 MB | $(fmt "$peak" 1) MB | $(verdict "$peak" 45) |"
  echo "| kill sweep ($kills kills asked, run now) | 0 lost, 0 unreadable | ${killed:-?} kills: ${lost:-?} lost committed writes, ${unreadable:-?} unreadable stores | $([ "${lost:-1}${unreadable:-1}" = 00 ] && echo met || echo "not met") |"
  echo "| fuzzing ($fuzz_source) | 0 crashes | $fuzz_runs | $(grep -q ' 0 crashes$' <<< "$fuzz_runs" && echo met || echo "not met") |"
} > "$table"
cat "$table"

if [ "$readme" = 1 ]; then
  # The table sits between these two lines of the README.
  begin='<!-- summary: begin -->' end='<!-- summary: end -->'
  grep -qF "$begin" "$root/README.md" || { echo "README.md has no $begin line" >&2; exit 1; }
  awk -v b="$begin" -v e="$end" -v f="$table" '
    $0 == b { print; while ((getline line < f) > 0) print line; skip = 1; next }
    $0 == e { skip = 0 }
    !skip' "$root/README.md" > "$work/README.md"
  cp "$work/README.md" "$root/README.md"
fi

#!/usr/bin/env bash
# Formats every C++ file git tracks by the tree's .clang-format; with `--check` it changes
# nothing and fails naming the files that differ (CI runs it so).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
command -v clang-format > /dev/null || { echo "format.sh: clang-format is missing (apt-get install clang-format)"; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" != --check ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  grep -o '^[^:]*\.\(cpp\|h\)' <<< "$report" | sort -u | sed 's/^/not formatted: /'
  echo "format.sh: run 'bash tools/format.sh' to format them"
  exit 1
fi

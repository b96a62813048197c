#!/usr/bin/env bash
# Builds cardmerge and runs the whole test suite (unit, scenario, headless and window tests).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/build.sh" "$@"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ctest --test-dir "${CARDMERGE_BUILD_DIR:-$root/build}" --output-on-failure -j"$(nproc)"

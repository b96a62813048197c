#!/usr/bin/env bash
# Builds cardmerge if needed and starts the game; arguments go to the game (see --help).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/build.sh"
exec "${CARDMERGE_BUILD_DIR:-$root/build}/cardmerge" "$@"

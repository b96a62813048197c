# The opening the frame-time scripts share: re-runs the calling script under Xvfb and gives it a
# data folder past the first-run guide ($data), with the window helpers. The caller sets `name`
# (its log's name) and sources this file.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
binary="${CARDMERGE_BINARY:-$root/build/cardmerge}"
artifacts="${CARDMERGE_MEASURE_DIR:-$(mktemp -d)}"
# shellcheck source=../../tests/e2e/lib/window_session.sh
source "$root/tests/e2e/lib/window_session.sh"
inside_x "$@"
scratch_folders
past_the_guide "$data"

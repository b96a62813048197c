#!/usr/bin/env bash
# The real window under Xvfb on a disk that fills up during play. Closing with progress the
# disk refuses keeps the window open once, with a notice that says so; closing again leaves,
# names the lost changes and their file on standard error, and exits with 1.
#   bash window_full_disk.sh CARDMERGE ARTIFACTS_DIR
set -euo pipefail

binary="$1"
artifacts="$2"

name=window_full_disk
# shellcheck source=lib/window_session.sh
source "$(dirname "$0")/lib/window_session.sh"
inside_x "$@"
scratch_folders
suppress_system_leaks "$probe"

start_game --seed 7 --data-dir "$data"
# From here on no file of the game may grow: the disk is full. The store is open; what the
# main screen stores when it first comes up cannot be saved.
prlimit --pid "$game" --fsize=0
sleep 6.5  # the loading scene fills its bar for 5 s, then the main scene comes

press_key ctrl+q
sleep 1.5
kill -0 "$game" 2> /dev/null || fail "the game closed without showing that its progress is not saved"
import -window root "$artifacts/window_full_disk_notice.png"

press_key ctrl+q
# Where the system has a message box, it shows the loss too; it is answered here.
for _ in $(seq 50); do
  kill -0 "$game" 2> /dev/null || break
  box=$(xdotool search --name "progress not saved" 2> /dev/null | head -1) || true
  [ -n "$box" ] && xdotool key --window "$box" Return
  sleep 0.2
done
status=0
wait "$game" || status=$?
game=""
[ "$status" = 1 ] || fail "the game exited with status $status, expected 1"
sleep 0.2  # the pipe's reader writes the last lines
grep -q "cardmerge: the last changes could not be saved to $data/prefs.sqlite (the disk refused to write) and are lost: " \
  "$artifacts/$name.log" || fail "standard error does not name the lost changes: $(cat "$artifacts/$name.log")"
echo "window_full_disk: the window said its progress was not saved; standard error named the loss"

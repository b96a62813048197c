#!/usr/bin/env bash
# Frame times of a scripted session in the real window under Xvfb: the loading scene, the
# switch to the main scene, then every pop-up and panel of the developer menu opened for the
# first time (each closed again where it has a close button). Prints the game's own --verbose
# summary: frames, 99th percentile and longest frame, and every frame over 16.7 ms.
#   tools/measure/frame_times.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
binary="${CARDMERGE_BINARY:-$root/build/cardmerge}"
name=frame_times
artifacts="${CARDMERGE_MEASURE_DIR:-$(mktemp -d)}"
source "$root/tests/e2e/lib/window_session.sh"
inside_x "$@"
scratch_folders
printf 'wait 5.5\npref guideStep 2\n' | "$binary" --headless --data-dir "$data" --script - > /dev/null 2>&1

# The pop-ups the menu lists, as the headless game reports its buttons.
popups=$(printf 'wait 5.5\nopen Dev/DeveloperMenu\nwait 0.5\ninspect DeveloperMenu\n' |
  "$binary" --headless --data-dir "$(mktemp -d -p "$probe")" --script - 2> /dev/null |
  grep -o '"children":\[[^]]*\]' | grep -o '"Pop[A-Za-z0-9]*"' | tr -d '"')
declare -A menu_x menu_y close_x close_y
for popup in $popups; do
  read -r menu_x[$popup] menu_y[$popup] < <(centre_of 'open Dev/DeveloperMenu' "DeveloperMenu/$popup" || true)
  read -r close_x[$popup] close_y[$popup] < <(centre_of "open Pops/$popup\nwait 0.5" "$popup/close" || true)
done

start_game --verbose --data-dir "$data"
sleep 8  # the loading bar, then the main scene
for popup in $popups; do
  [ -n "${menu_x[$popup]:-}" ] || continue
  xdotool windowfocus --sync "$window" key --window "$window" F1
  sleep 0.5
  tap "${menu_x[$popup]}" "${menu_y[$popup]}"
  sleep 1.5
  [ -n "${close_x[$popup]:-}" ] && tap "${close_x[$popup]}" "${close_y[$popup]}"
  sleep 1
done
close_game
echo "load: $(cut -d' ' -f1-3 /proc/loadavg); pop-ups opened: $(echo $popups | wc -w)"
grep -E 'long frame|frame time' "$artifacts/$name.log"

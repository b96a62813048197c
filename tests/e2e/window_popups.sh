#!/usr/bin/env bash
# The real window under Xvfb: F1 opens the developer menu, a click there opens the settings,
# a click on the music switch turns the music off; the window is closed and a headless run
# checks the stored switch. Where to click comes from the headless driver's `inspect`.
#   bash window_popups.sh CARDMERGE ARTIFACTS_DIR
set -euo pipefail

binary="$1"
artifacts="$2"

name=window_popups
# shellcheck source=lib/window_session.sh
source "$(dirname "$0")/lib/window_session.sh"
inside_x "$@"
scratch_folders

read -r menu_x menu_y < <(centre_of 'open Dev/DeveloperMenu' DeveloperMenu/PopSettingPanel)
read -r music_x music_y < <(centre_of 'open Pops/PopSettingPanel\nwait 0.1' PopSettingPanel/ChangeMusic)
[ -n "$menu_x" ] && [ -n "$music_x" ] || fail "the driver did not find the controls"

suppress_system_leaks "$probe"
start_game --seed 7 --data-dir "$data"
sleep 6.5  # the loading scene fills its bar for 5 s, then the main scene comes

press_key F1
sleep 0.5
import -window root "$artifacts/window_popups_menu.png"
tap "$menu_x" "$menu_y"
sleep 0.5
tap "$music_x" "$music_y"
sleep 0.5
import -window root "$artifacts/window_popups_settings.png"

close_game

music=$(printf 'dump\n' | "$binary" --headless --data-dir "$data" --script - 2> /dev/null | grep -o '"music_on":[0-9]*' | cut -d: -f2)
[ "$music" = 0 ] || fail "music_on is '$music' after the tap on the switch, expected 0"
echo "window_popups: F1 opened the menu, the settings opened from it and the music switch stored 0"

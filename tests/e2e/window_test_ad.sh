#!/usr/bin/env bash
# The simulated phone's test ad in the real window under Xvfb: three deals ask for an
# interstitial, whose card comes up over the game and takes the mouse (a tap on the settings
# gear does nothing); once it has played, its Close button takes it down; the saved state then
# counts one ad view.
#   bash window_test_ad.sh CARDMERGE ARTIFACTS_DIR
set -euo pipefail

binary="$1"
artifacts="$2"

name=window_test_ad
# shellcheck source=lib/window_session.sh
source "$(dirname "$0")/lib/window_session.sh"
inside_x "$@"
scratch_folders
suppress_system_leaks "$data"

# The colour of the window at design pixels ($1, $2), as "r,g,b".
colour_at() {
  import -window root "$artifacts/$3"
  # shellcheck disable=SC2046
  set -- $(to_window "$1" "$2") "$3"
  convert "$artifacts/$3" -format '%[fx:int(255*p{'"$1,$2"'}.r)],%[fx:int(255*p{'"$1,$2"'}.g)],%[fx:int(255*p{'"$1,$2"'}.b)]' info:
}
band="109,91,208"  # the "Test ad" band

start_game --platform android --verbose --seed 7 --data-dir "$data"
sleep 8  # the main scene at 5 s, its ads loaded 1.5 s later
for _ in 1 2 3; do
  tap 900 150  # the deal button
  sleep 0.4
done
sleep 0.5
[ "$(colour_at 540 1370 window_test_ad.png)" = "$band" ] || fail "no test ad on the screen after three deals"
tap 60 1815  # the settings gear, under the ad
sleep 5.5
tap 540 670  # the ad's Close button
sleep 0.5
[ "$(colour_at 540 1370 window_test_ad_closed.png)" != "$band" ] || fail "the test ad is still up after Close"
close_game

grep -q "click settting" "$artifacts/$name.log" && fail "the tap on the gear went through the ad"
grep -q "inter callback" "$artifacts/$name.log" || fail "the interstitial request did not settle"
views=$(printf 'dump\n' | "$binary" --headless --data-dir "$data" --script - 2> /dev/null | grep -o '"videoCount":[0-9]*' | cut -d: -f2)
[ "$views" = 1 ] || fail "the saved state counts '${views:-no}' ad views, not 1"
echo "window_test_ad: the test ad came up, kept the mouse, closed on its button and counted one view"

#!/usr/bin/env bash
# Frame times of a scripted session in the real window under Xvfb: the loading scene, the
# switch to the main scene, then every pop-up and panel of the developer menu opened for the
# first time (each closed again where it has a close button). Prints the game's own --verbose
# summary: frames, 99th percentile and longest frame, and every frame over 16.7 ms.
#   tools/measure/frame_times.sh
name=frame_times
source "$(dirname "${BASH_SOURCE[0]}")/window_frames.sh"

find_popup_controls

start_game --verbose --data-dir "$data"
sleep 8  # the loading bar, then the main scene
open_every_popup
close_game
echo "load: $(cut -d' ' -f1-3 /proc/loadavg); pop-ups opened: $(echo $popups | wc -w)"
grep -E 'long frame|frame time' "$artifacts/$name.log"

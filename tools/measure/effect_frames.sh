#!/usr/bin/env bash
# Frame times of the window's longest-running effects under Xvfb, one game session each: a few
# shuffles (the whirl over the board), then the lottery wheel's pop-up standing open and
# spinning. Prints each session's --verbose summary: frames, 99th percentile and longest frame,
# and every frame over 16.7 ms.
#   tools/measure/effect_frames.sh [SHUFFLES]
name=effect_frames
source "$(dirname "${BASH_SOURCE[0]}")/window_frames.sh"
shuffles="${1:-4}"

read -r menu_x menu_y < <(centre_of 'open Dev/DeveloperMenu' DeveloperMenu/PopLotteryPanel)
read -r spin_x spin_y < <(centre_of 'open Pops/PopLotteryPanel\nwait 0.5' PopLotteryPanel/GetReward)
read -r close_x close_y < <(centre_of 'open Pops/PopLotteryPanel\nwait 0.5' PopLotteryPanel/close)

# Runs the game, plays `$1` (a shell function) once the main scene shows, and prints what the
# game logged about its frames under the heading `$2`.
session() {
  name="effect_frames_$1"  # the log of this session
  start_game --verbose --data-dir "$data"
  sleep 8  # the loading bar, then the main scene
  "$1"
  close_game
  echo "$2 (load $(cut -d' ' -f1-3 /proc/loadavg)):"
  grep -E 'long frame|frame time' "$artifacts/$name.log"
}

shuffle_a_few() {
  for _ in $(seq "$shuffles"); do
    press_key s
    sleep 4  # the whirl takes about 3 s
  done
}

spin_the_wheel() {
  press_key F1
  sleep 0.5
  tap "$menu_x" "$menu_y"
  sleep 3  # open and still: the marker runs round the wheel
  tap "$spin_x" "$spin_y"
  sleep 6  # the wheel spins for 5 s
  tap "$close_x" "$close_y"
  sleep 1
}

session shuffle_a_few "$shuffles shuffles"
session spin_the_wheel "the lottery wheel"

#!/usr/bin/env bash
# The real window under Xvfb heard through SDL's disk driver, which writes what the game plays
# to a file: the music plays once the main scene comes; switched off before the start, the main
# scene is silent until a deal, whose swish is heard.
#   bash window_sound.sh CARDMERGE ARTIFACTS_DIR
set -euo pipefail

binary="$1"
artifacts="$2"

name=window_sound
# shellcheck source=lib/window_session.sh
source "$(dirname "$0")/lib/window_session.sh"
inside_x "$@"
scratch_folders
suppress_system_leaks "$probe"
past_the_guide "$data"

# The samples of recording $1 that are not silent.
heard() { od -An -v -td2 -w2 "$1" | awk '$1 != 0 { n++ } END { print n + 0 }'; }

# listen FILE ARGS...: starts the game with ARGS, recording what it plays to FILE, and waits for
# the main scene.
listen() {
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$1"
  shift
  start_game "$@"
  export SDL_AUDIODRIVER=dummy
  unset SDL_DISKAUDIOFILE
  sleep 6.5  # the loading scene fills its bar for 5 s, then the main scene comes
}

listen "$probe/music.raw" --seed 7 --data-dir "$data"
close_game
music=$(heard "$probe/music.raw")
[ "$music" -gt 0 ] || fail "the music was not heard"

printf 'pref music_on 0\n' | "$binary" --headless --data-dir "$data" --script - > /dev/null 2>&1
listen "$probe/deal.raw" --seed 7 --data-dir "$data"
before_deal=$(heard "$probe/deal.raw")
tap 900 150  # deal
sleep 1.5
close_game
swish=$(($(heard "$probe/deal.raw") - before_deal))
[ "$before_deal" = 0 ] || fail "$before_deal samples heard with the music switched off and nothing played"
[ "$swish" -gt 0 ] || fail "the deal was not heard"
echo "window_sound: music heard ($music samples not silent); switched off, silence until the deal ($swish samples)"

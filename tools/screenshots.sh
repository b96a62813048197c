#!/usr/bin/env bash
# Renders the main screen in every language, and every pop-up in English and a non-Latin
# language, into docs/screenshots/, through the headless driver and the same renderer as the
# window. Balances are set so the currency text shows.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
binary="${CARDMERGE_BUILD_DIR:-$root/build}/cardmerge"
out="$root/docs/screenshots"
mkdir -p "$out"
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy

# shoot NAME LANGUAGE: runs the driver lines on standard input on a fresh install in LANGUAGE,
# from the main screen with the balances set, then writes docs/screenshots/NAME_<language>.png.
shoot() {
  local name="$1" language="$2" data lower
  data="$(mktemp -d)"
  lower="$(echo "$language" | tr '[:upper:]' '[:lower:]')"
  { printf 'pref paypal_amount 1234.56\npref card_amount 3\npref count2048 12\nwait 5.5\n'
    cat
    printf 'screenshot %s\n' "$out/${name}_$lower.png"; } |
    "$binary" --headless --seed 7 --language "$language" --data-dir "$data" --script - >/dev/null
  rm -rf "$data"
}

for language in Portuguese Russian Thai Indonesian Hindi English; do
  printf 'drop-draw 2\nwait 2\n' | shoot main "$language"
done

# The small pop-ups: Thai and Devanagari shaping between them.
for language in English Thai; do
  printf 'pref siginTimes 2\npref SiginDataTime "2001-01-01 00:00:00"\nclick btnCheckIn\nwait 0.2\nclick PopCheckInPanel/GetReward\nwait 0.5\n' |
    shoot PopCheckInPanel "$language"
  printf 'open Pops/PopGiveMoney\nwait 0.3\n' | shoot PopGiveMoney "$language"
  printf 'open Pops/PopFiveStar\nwait 0.2\nclick PopFiveStar/ClickStar4\nwait 0.2\n' | shoot PopFiveStar "$language"
  printf 'pref music_on 0\nclick settingBtn\nwait 0.3\n' | shoot PopSettingPanel "$language"
done
for language in English Hindi; do
  printf 'open Pops/PopFlyMoney\nwait 0.3\n' | shoot PopFlyMoney "$language"
  printf 'open Pops/PopGiveMoney200\nwait 0.3\n' | shoot PopGiveMoney200 "$language"
  printf 'open Pops/PopMerge2048Success\nwait 0.3\n' | shoot PopMerge2048Success "$language"
done
# The reward pop-ups after the first claim, so their claims show the video icon, on a small
# balance, so the rewards are not damped; the reels, the marker and the wheel caught moving.
for language in English Hindi Thai; do
  printf 'pref paypal_amount 12.5\npref firstMoneyReward 1\nopen Pops/PopMergeSlot\nwait 0.45\n' | shoot PopMergeSlot "$language"
  printf 'pref paypal_amount 12.5\npref firstMoneyReward 1\nopen Pops/PopMergePanel\nwait 0.7\n' | shoot PopMergePanel "$language"
  printf 'pref firstCoinReward 1\nopen Pops/PopMergePanelCoin\nwait 1\n' | shoot PopMergePanelCoin "$language"
  printf 'open Pops/PopLotteryPanel\nwait 0.5\nclick PopLotteryPanel/GetReward\nwait 1.2\n' | shoot PopLotteryPanel "$language"
done
# The withdrawal panels at every step, played the way a player gets there: a request, the
# account, then visits days apart (the driver's clock) and the goals met through stored values.
reopen() { printf 'restart\nwait 5.5\nclick %s\nwait 0.3\n' "$1"; }
account() { printf 'type %s/Step1/InputField %s\ntype %s/Step1/InputField2 %s\nclick %s/Step1/Button\nwait 0.2\n' "$1" "$2" "$1" "$2" "$1"; }
cash_steps_to() {  # STEP ACCOUNT BALANCE
  printf 'pref paypal_amount %s\nclick btnMoney\nwait 0.3\n' "$3"
  [ "$1" -ge 1 ] && printf 'click PopMoneyPanel/selectCashOut0\nwait 0.2\n'
  [ "$1" -ge 2 ] && account PopMoneyPanel "$2"
  [ "$1" -ge 3 ] && { printf 'pref isNature 1\nclock +30\n'; reopen btnMoney; printf 'pref stepVideos 12\nclock +3725\n'; reopen btnMoney; }
  [ "$1" -ge 4 ] && { printf 'pref stepVideos 30\n'; reopen btnMoney; }
  [ "$1" -ge 5 ] && { printf 'pref stepVideos 50\n'; reopen btnMoney; }
  [ "$1" -ge 6 ] && { printf 'clock +432000\n'; reopen btnMoney; }
  [ "$1" -ge 7 ] && { printf 'pref count2048 30\n'; reopen btnMoney; printf 'clock +7200\n'; reopen btnMoney; }
  true
}
coin_steps_to() {  # STEP ACCOUNT
  local again='click PopMoneyPanel2/close\nwait 0.2\nclick btnCoin\nwait 0.3\n'
  printf 'pref card_amount 12\nclick btnCoin\nwait 0.3\n'
  [ "$1" -ge 1 ] && printf 'click PopMoneyPanel2/selectCashOut0\nwait 0.2\n'
  [ "$1" -ge 2 ] && account PopMoneyPanel2 "$2"
  # The streak is set after the new day's start, which would have cut it.
  [ "$1" -ge 3 ] && { printf 'clock +302400\n'; reopen btnCoin; printf "pref ContinuousEntryDays 4\n$again"; }
  [ "$1" -ge 4 ] && printf "pref ContinuousEntryDays 7\n${again}clock +3600\n$again"
  true
}
for step in 0 1 2 3 4 5 6 7; do
  cash_steps_to "$step" player@example.com 1500 | shoot "PopMoneyPanel_step$step" English
  cash_steps_to "$step" ผู้เล่น.ไทย@example.com 15000 | shoot "PopMoneyPanel_step$step" Thai  # baht: 10 a unit
done
for step in 0 1 2 3 4; do
  coin_steps_to "$step" player@example.com | shoot "PopMoneyPanel2_step$step" English
  coin_steps_to "$step" खिलाड़ी@example.com | shoot "PopMoneyPanel2_step$step" Hindi
done
printf 'open Dev/DeveloperMenu\nwait 0.3\n' | shoot DeveloperMenu English

# The keyboard: the key help, and two cards picked up from the second column.
for language in English Thai; do
  printf 'key ?\nwait 0.3\n' | shoot KeyHelpPanel "$language"
done
printf 'key shift+2\nkey shift+2\n' | shoot keyboard_pickup English
echo "screenshots written to $out"

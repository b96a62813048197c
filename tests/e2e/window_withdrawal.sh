#!/usr/bin/env bash
# The real window under Xvfb: the cash counter's button opens the withdrawal panel, a tier 0
# request opens the account entry, an account is typed with a correction made by the arrow
# keys and Backspace, sent, and the window closed; a headless run checks the stored account and
# step. Where to click comes from the headless driver's `inspect`. (Accounts in other scripts
# take the same way, SDL's text input; xdotool's own typing of them is not dependable.)
#   bash window_withdrawal.sh CARDMERGE ARTIFACTS_DIR
set -euo pipefail

binary="$1"
artifacts="$2"

name=window_withdrawal
# shellcheck source=lib/window_session.sh
source "$(dirname "$0")/lib/window_session.sh"
inside_x "$@"
scratch_folders

opened='pref paypal_amount 1000\nclick btnMoney\nwait 0.1'
requested="$opened\nclick PopMoneyPanel/selectCashOut0\nwait 0.1"
read -r money_x money_y < <(centre_of '' btnMoney)
read -r tier_x tier_y < <(centre_of "$opened" PopMoneyPanel/selectCashOut0 --language English)
read -r field_x field_y < <(centre_of "$requested" PopMoneyPanel/Step1/InputField --language English)
read -r again_x again_y < <(centre_of "$requested" PopMoneyPanel/Step1/InputField2 --language English)
read -r send_x send_y < <(centre_of "$requested" PopMoneyPanel/Step1/Button --language English)
[ -n "$money_x" ] && [ -n "$tier_x" ] && [ -n "$field_x" ] && [ -n "$send_x" ] || fail "the driver did not find the controls"

printf 'pref paypal_amount 1000\n' | "$binary" --headless --data-dir "$data" --script - > /dev/null 2>&1

suppress_system_leaks "$probe"
start_game --seed 7 --language English --data-dir "$data"
sleep 6.5  # the loading scene fills its bar for 5 s, then the main scene comes
keys() {
  focus_window "$@"
  sleep 0.3
}

tap "$money_x" "$money_y"
sleep 0.5
tap "$tier_x" "$tier_y"
sleep 0.5
tap "$field_x" "$field_y"
sleep 0.5
# "playr@mail1", then the missing "e" put back seven letters from the end, and the last digit
# replaced: the caret moves by the arrows and End, Backspace takes the letter before it.
keys type --delay 80 "playr@mail1"
keys key Left Left Left Left Left Left Left
keys type "e"
keys key End BackSpace
keys type "2"
import -window root "$artifacts/window_withdrawal_typing.png"
tap "$again_x" "$again_y"
sleep 0.5
keys type --delay 80 "player@mail2"
tap "$send_x" "$send_y"
sleep 0.5
import -window root "$artifacts/window_withdrawal_sent.png"

close_game

state=$(printf 'dump\n' | "$binary" --headless --data-dir "$data" --script - 2> /dev/null)
account=$(grep -o '"money1000Email":"[^"]*"' <<< "$state" | cut -d'"' -f4 || true)
step=$(grep -o '"cash1000Step":[0-9]*' <<< "$state" | cut -d: -f2 || true)
[ "$account" = "player@mail2" ] || fail "the stored account is '$account', expected 'player@mail2'"
[ "$step" = 2 ] || fail "the stored step is '$step', expected 2"
echo "window_withdrawal: the account typed and corrected in the window was sent and stored"

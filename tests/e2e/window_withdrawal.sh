#!/usr/bin/env bash
# The real window under Xvfb: the cash counter's button opens the withdrawal panel, a tier 0
# request opens the account entry, an account in Cyrillic is typed with a correction made by
# the arrow keys and Backspace, sent, and the window closed; a headless run checks the stored
# account and step. Where to click comes from the headless driver's `inspect`.
#   bash window_withdrawal.sh CARDMERGE ARTIFACTS_DIR
set -euo pipefail

name=window_withdrawal
binary="$1"
artifacts="$2"
# shellcheck source=support/window.sh
source "$(dirname "$0")/support/window.sh"
window_under_x "$@"

opened='pref paypal_amount 1000\nclick btnMoney\nwait 0.1'
requested="$opened\nclick PopMoneyPanel/selectCashOut0\nwait 0.1"
read -r money_x money_y < <(centre_of '' btnMoney)
read -r tier_x tier_y < <(centre_of "$opened" PopMoneyPanel/selectCashOut0 --language English)
read -r field_x field_y < <(centre_of "$requested" PopMoneyPanel/Step1/InputField --language English)
read -r again_x again_y < <(centre_of "$requested" PopMoneyPanel/Step1/InputField2 --language English)
read -r send_x send_y < <(centre_of "$requested" PopMoneyPanel/Step1/Button --language English)
[ -n "$money_x" ] && [ -n "$tier_x" ] && [ -n "$field_x" ] && [ -n "$send_x" ] || fail "the driver did not find the controls"

printf 'pref paypal_amount 1000\n' | "$binary" --headless --data-dir "$data" --script - > /dev/null 2>&1

start_game --seed 7 --language English
keys() {
  xdotool windowfocus --sync "$window" "$@"
  sleep 0.3
}

click "$money_x" "$money_y"
click "$tier_x" "$tier_y"
click "$field_x" "$field_y"
# "Кирилица1", then the missing "л" put back five letters from the end, and the last digit
# replaced: the caret moves by the arrows and End, Backspace takes the letter before it.
keys type --delay 120 "Кирилица1"
keys key Left Left Left Left Left
keys type --delay 120 "л"
keys key End BackSpace
keys type --delay 120 "2"
import -window root "$artifacts/window_withdrawal_typing.png"
click "$again_x" "$again_y"
keys type --delay 120 "Кириллица2"
click "$send_x" "$send_y"
import -window root "$artifacts/window_withdrawal_sent.png"

close_game

state=$(printf 'dump\n' | "$binary" --headless --data-dir "$data" --script - 2> /dev/null)
account=$(grep -o '"money1000Email":"[^"]*"' <<< "$state" | cut -d'"' -f4)
step=$(grep -o '"cash1000Step":[0-9]*' <<< "$state" | cut -d: -f2)
[ "$account" = "Кириллица2" ] || fail "the stored account is '$account', expected 'Кириллица2'"
[ "$step" = 2 ] || fail "the stored step is '$step', expected 2"
echo "window_withdrawal: the account typed and corrected in the window was sent and stored"

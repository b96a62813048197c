#!/usr/bin/env bash
# The real window under Xvfb: the cash counter's button opens the withdrawal panel, a tier 0
# request opens the account entry, an account in Cyrillic is typed with a correction made by
# the arrow keys and Backspace, sent, and the window closed; a headless run checks the stored
# account and step. Where to click comes from the headless driver's `inspect`.
#   bash window_withdrawal.sh CARDMERGE ARTIFACTS_DIR
set -euo pipefail

binary="$1"
artifacts="$2"

if [ "${WINDOW_WITHDRAWAL_INSIDE_X:-}" != 1 ]; then
  for tool in xvfb-run xdotool import; do
    command -v "$tool" > /dev/null || { echo "window_withdrawal: $tool is missing (install xvfb, xdotool, imagemagick)"; exit 1; }
  done
  mkdir -p "$artifacts"
  export WINDOW_WITHDRAWAL_INSIDE_X=1 SDL_AUDIODRIVER=dummy
  exec xvfb-run -a -s "-screen 0 1080x1920x24" bash "$0" "$@"
fi

fail() { echo "window_withdrawal: $*"; exit 1; }
data="$(mktemp -d)"
probe="$(mktemp -d)"
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2> /dev/null || true
  rm -rf "$data" "$probe"
}
trap cleanup EXIT

# The screen centre (design pixels) of the object at PATH once the driver lines have run.
centre_of() {
  rm -rf "$probe"/*
  printf 'wait 5.5\npref paypal_amount 1000\n%b\ninspect %s\n' "$1" "$2" |
    "$binary" --headless --language English --data-dir "$probe" --script - 2> /dev/null |
    grep -o '"screen":{"centre":\[[-0-9.]*,[-0-9.]*\]' | grep -o '[-0-9.]*,[-0-9.]*' | tr , ' '
}
opened='click btnMoney\nwait 0.1'
requested="$opened\nclick PopMoneyPanel/selectCashOut0\nwait 0.1"
read -r money_x money_y < <(centre_of '' btnMoney)
read -r tier_x tier_y < <(centre_of "$opened" PopMoneyPanel/selectCashOut0)
read -r field_x field_y < <(centre_of "$requested" PopMoneyPanel/Step1/InputField)
read -r again_x again_y < <(centre_of "$requested" PopMoneyPanel/Step1/InputField2)
read -r send_x send_y < <(centre_of "$requested" PopMoneyPanel/Step1/Button)
[ -n "$money_x" ] && [ -n "$tier_x" ] && [ -n "$field_x" ] && [ -n "$send_x" ] || fail "the driver did not find the controls"

if [[ "${LSAN_OPTIONS:-}" != *suppressions=* ]]; then
  printf 'leak:libdbus-1.so\nleak:libX11.so\nleak:libfontconfig.so\n' > "$probe/leaks.supp"
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$probe/leaks.supp"
fi
printf 'pref paypal_amount 1000\n' | "$binary" --headless --data-dir "$data" --script - > /dev/null 2>&1

"$binary" --seed 7 --language English --data-dir "$data" > "$artifacts/window_withdrawal.log" 2>&1 &
game=$!
window=$(xdotool search --sync --onlyvisible --pid "$game" --name cardmerge | head -1)
[ -n "$window" ] || fail "no window appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT
sleep 6.5  # the loading scene fills its bar for 5 s, then the main scene comes

to_window() {
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
    ox = int((w - 1080 * s) / 2 + 0.5); oy = int((h - 1920 * s) / 2 + 0.5)
    printf "%d %d", ox + x * s, oy + (1920 - y) * s }'
}
click() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" $(to_window "$1" "$2") click 1
  sleep 0.5
}
keys() {
  xdotool windowfocus --sync "$window" "$@"
  sleep 0.3
}

click "$money_x" "$money_y"
click "$tier_x" "$tier_y"
click "$field_x" "$field_y"
# "Кирилица1", then the missing "л" put back between the two: Left x2, type, End.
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

keys key ctrl+q
for _ in $(seq 50); do
  kill -0 "$game" 2> /dev/null || break
  sleep 0.2
done
kill -0 "$game" 2> /dev/null && fail "the game did not close"
wait "$game" || fail "the game exited with status $?"
game=""

state=$(printf 'dump\n' | "$binary" --headless --data-dir "$data" --script - 2> /dev/null)
account=$(grep -o '"money1000Email":"[^"]*"' <<< "$state" | cut -d'"' -f4)
step=$(grep -o '"cash1000Step":[0-9]*' <<< "$state" | cut -d: -f2)
[ "$account" = "Кириллица2" ] || fail "the stored account is '$account', expected 'Кириллица2'"
[ "$step" = 2 ] || fail "the stored step is '$step', expected 2"
echo "window_withdrawal: the account typed and corrected in the window was sent and stored"

#!/usr/bin/env bash
# Renders the main screen in every language into docs/screenshots/, through the headless driver
# and the same renderer as the window. Balances are set so the currency text shows.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
binary="${CARDMERGE_BUILD_DIR:-$root/build}/cardmerge"
out="$root/docs/screenshots"
mkdir -p "$out"
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy

for language in Portuguese Russian Thai Indonesian Hindi English; do
  data="$(mktemp -d)"
  lower="$(echo "$language" | tr '[:upper:]' '[:lower:]')"
  "$binary" --headless --seed 7 --language "$language" --data-dir "$data" --script - <<SCRIPT
pref paypal_amount 1234.56
pref card_amount 3
pref count2048 12
wait 5.5
drop-draw 2
wait 2
screenshot $out/main_$lower.png
SCRIPT
  rm -rf "$data"
done
echo "screenshots written to $out"

#!/usr/bin/env bash
# Takes the README's screenshots with the demo (docs/screenshots/): every
# screen in English (the consent form, the test ad and the doubled coins
# too), and the level choice and the settings pop-up in Japanese and Arabic. The demo runs offscreen, so no display is needed.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash "$root/scripts/setup.sh"
cmake --preset ci --log-level=WARNING > /dev/null
cmake --build --preset ci --target pounce

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for locale in en ja ar; do
    "$root/build/ci/app/pounce" --demo "$work/$locale" --locale "$locale" --seed 7 > "$work/$locale.log" 2>&1 ||
        { cat "$work/$locale.log"; exit 1; }
done

out="$root/docs/screenshots"
mkdir -p "$out"
for shot in "$work"/en/*.png; do
    name="$(basename "$shot")"
    cp "$shot" "$out/${name#*-}"
done
for locale in ja ar; do
    cp "$work/$locale/3-level-choice.png" "$out/level-choice-$locale.png"
    cp "$work/$locale/4-level-settings.png" "$out/level-settings-$locale.png"
done
grep -h "Coins earned" "$work/en.log"
echo "screenshots.sh: $(ls "$out" | wc -l) screenshots in docs/screenshots/"

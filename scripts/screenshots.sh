#!/usr/bin/env bash
# Takes the README's screenshots with the demo (docs/screenshots/): every
# screen in English (the consent form, the owner gate, the test ad and the
# doubled coins too), and the level choice and the settings pop-up in
# Japanese and Arabic; then the history after three plays of an owner's
# road (one with no catch), the sign-in screen as a build with a cloud
# set up shows it (a made-up project: nothing is asked of it before a
# sign-in), and a darting mouse's trail. Everything runs offscreen, so no
# display is needed.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
build_game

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
# The history of three plays, each ended by an owner: a hold, then the gate's dots.
answer() { printf '%s tap "Gate Dot 1"\n%s tap "Gate Dot 2"\n%s tap "Gate Dot 3"\n' "$1" "$2" "$3"; }
{
    printf '0.3 tap "Accept Button"\n2.5 tap "Level Tile"\n2.8 tap "Duration Slider" 0.0 0.5\n3.0 tap "Play Button"\n'
    printf '3.1 paw every 0.4\n33.2 paw stop\n34.0 hold "No Thanks Button" 2.2\n'
    answer 36.4 36.6 36.8
    printf '37.5 hold "Play Again Button" 2.2\n' # nobody plays this one
    answer 39.9 40.1 40.3
    printf '71.0 hold "Play Again Button" 2.2\n'
    answer 73.4 73.6 73.8
    printf '74.0 paw every 0.8\n104.0 paw stop\n105.0 hold "Home Button" 2.2\n'
    answer 107.4 107.6 107.8
    printf '111.0 tap "History Button"\n111.5 screenshot history.png\n'
} > "$work/history.script"
(cd "$work" && HOME="$work/home" XDG_DATA_HOME="$work/data" \
    "$root/build/ci/app/pounce" --offscreen --seed 7 --script history.script --screenshots "$work/history" \
    > history.log 2>&1) || { cat "$work/history.log"; exit 1; }
convert "$work/history/history.png" -resize 50% "$out/history.png"
# The sign-in screen, at the demo's half size.
python3 - "$root/assets/settings.json" "$work/cloud-settings.json" <<'PY'
import json, sys
settings = json.load(open(sys.argv[1]))
settings["cloud"].update({"apiKey": "screenshots", "databaseUrl": "https://pounce-screenshots.invalid"})
settings["cloud"]["google"]["clientId"] = "screenshots.apps.googleusercontent.com"
json.dump(settings, open(sys.argv[2], "w"))
PY
printf '0.3 tap "Accept Button"\n2.6 tap "Sign In Button"\n3.0 screenshot sign-in.png\n' > "$work/sign-in.script"
(cd "$work" && HOME="$work/home" XDG_DATA_HOME="$work/data" DBUS_SESSION_BUS_ADDRESS= \
    "$root/build/ci/app/pounce" --offscreen --settings cloud-settings.json --script sign-in.script \
    --screenshots "$work/sign-in" > sign-in.log 2>&1) || { cat "$work/sign-in.log"; exit 1; }
convert "$work/sign-in/sign-in.png" -resize 50% "$out/sign-in.png"
# A darting mouse's trail: one lively mouse, a frame every tenth of a second
# for four seconds; of the sixteen frames in a row over which its speed
# changes the most (a dart among its runs and freezes), every other one is
# laid over the background (their median, where the mouse is in none of
# them), the older ones fainter.
{
    printf '0.3 tap "Accept Button"\n2.5 tap "Level Tile"\n2.8 tap "Targets Slider" 0.0 0.5\n'
    printf '2.9 tap "Duration Slider" 1.0 0.5\n3.0 tap "Play Button"\n'
    for tenth in $(seq 40 80); do printf '%d.%d screenshot trail-%03d.png\n' $((tenth / 10)) $((tenth % 10)) "$tenth"; done
} > "$work/trail.script"
(cd "$work" && HOME="$work/home" XDG_DATA_HOME="$work/data" \
    "$root/build/ci/app/pounce" --offscreen --seed 7 --script trail.script --screenshots "$work/trail" \
    > trail.log 2>&1) || { cat "$work/trail.log"; exit 1; }
convert "$work"/trail/trail-*.png -evaluate-sequence median "$work/field.png"
for shot in "$work"/trail/trail-*.png; do # where the mouse is: the box of what differs from the field
    convert "$shot" "$work/field.png" -compose difference -composite -colorspace gray -threshold 12% \
        "${shot%.png}-mask.png"
    printf '%s %s\n' "$shot" "$(convert "${shot%.png}-mask.png" -format '%@' info: 2> /dev/null)"
done > "$work/trail-boxes.txt"
mapfile -t frames < <(python3 - "$work/trail-boxes.txt" <<'PY'
import re, sys
shots = []
for line in open(sys.argv[1]):
    shot, box = line.split()
    w, h, x, y = map(int, re.match(r"(\d+)x(\d+)\+(\d+)\+(\d+)", box).groups())
    if w and h:  # off the screen (hiding), it is in none
        shots.append((shot, x + w / 2, y + h / 2))
steps = [((b[1] - a[1]) ** 2 + (b[2] - a[2]) ** 2) ** 0.5 for a, b in zip(shots, shots[1:])]
best = max(range(len(steps) - 14), key=lambda i: max(steps[i:i + 15]) - min(steps[i:i + 15]))
print("\n".join(shot for shot, _, _ in shots[best:best + 16:2]))
PY
)
cp "$work/field.png" "$work/trail.png"
for i in "${!frames[@]}"; do
    shot="${frames[$i]}"
    convert "${shot%.png}-mask.png" -evaluate multiply "$(python3 -c "print(0.3 + 0.7 * $i / 7)")" "$work/faded.png"
    convert "$work/trail.png" "$shot" "$work/faded.png" -composite "$work/trail.png"
done
convert "$work/trail.png" -resize 50% "$out/mouse-trail.png"
grep -h "Coins earned" "$work/en.log"
echo "screenshots.sh: $(ls "$out" | wc -l) screenshots in docs/screenshots/"

#!/usr/bin/env bash
# Renders the app icon's PNG from its SVG: 512 x 512, 8 bits per channel with alpha
# (16-bit PNGs load three times slower in SDL2_image). Needs rsvg-convert (Debian:
# librsvg2-bin, installed by scripts/setup.sh).
set -euo pipefail
icon="$(cd "$(dirname "$0")/.." && pwd)/assets/icon"
rsvg-convert --width 512 --height 512 --format png "$icon/icon.svg" --output "$icon/icon.png"
echo "wrote $icon/icon.png"

#!/usr/bin/env bash
# Installs every Debian package that building and testing Pounce needs.
# Safe to run again and again: it is silent when everything is already there.
set -euo pipefail

export DEBIAN_FRONTEND=noninteractive

# One package per line: "name  # what needs it". Add a package by adding a line.
PACKAGES="
build-essential      # g++ and make for every C++ target
cmake                # configures the build (CMakePresets.json)
ninja-build          # the generator every preset uses
pkg-config           # finds SDL2 and other system libraries
git                  # source control
libgtest-dev         # unit tests (tests/)
libgmock-dev         # mocks in the unit tests
googletest           # GoogleTest/GoogleMock sources and CMake support
libbenchmark-dev     # micro-benchmarks (bench/)
nlohmann-json3-dev   # JSON reading and writing
libtweeny-dev        # tweening (animations)
libsdl2-dev          # window, input and rendering (platform/sdl)
libsdl2-image-dev    # loading PNG/JPEG pictures (platform/sdl)
libsdl2-ttf-dev      # text rendering (platform/sdl)
libsdl2-mixer-dev    # sound playback (platform/sdl)
libfontconfig-dev    # finds the Noto fonts by family name (platform/sdl)
libharfbuzz-dev      # the script of each character (platform/sdl text runs)
libfribidi-dev       # orders mixed left-to-right and right-to-left text (platform/sdl)
libunibreak-dev      # where lines may break (platform/sdl)
libthai-dev          # where Thai words end, for line breaks (platform/sdl)
libthai-data         # libthai's word dictionary, read at run time
fonts-noto-core      # UI fonts: Noto Sans, its script faces and Noto Sans Math
fonts-noto-cjk       # UI font for Chinese/Japanese/Korean text
fonts-dejavu-core    # DejaVu Sans, the last face tried for a character
xvfb                 # virtual X display for windowed tests
xauth                # needed by xvfb-run
imagemagick          # image tools for assets
librsvg2-bin         # rsvg-convert renders the app icon PNG (tools/make_icon.sh)
sox                  # sound tools for assets
python3              # helper scripts
clang-14             # the fuzz targets (libFuzzer; scripts/fuzz.sh)
libclang-rt-14-dev   # libFuzzer and clang's sanitizer run-times
"

# Strip the comments and blank lines.
wanted=()
while IFS= read -r line; do
    line="${line%%#*}"
    line="$(echo "$line" | tr -d '[:space:]')"
    [[ -n "$line" ]] && wanted+=("$line")
done <<< "$PACKAGES"

missing=()
for pkg in "${wanted[@]}"; do
    status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$pkg")
    fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo > /dev/null 2>&1; then
    as_root=(sudo DEBIAN_FRONTEND=noninteractive)
else
    echo "setup: these Debian packages are missing: ${missing[*]}" >&2
    echo "setup: not root and sudo is not available; as root, run:" >&2
    echo "  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi

echo "setup: installing ${#missing[@]} missing Debian package(s): ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -q -y --no-install-recommends "${missing[@]}"
echo "setup: installed ${missing[*]}"

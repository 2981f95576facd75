#!/usr/bin/env bash
# Installs every Debian package that building and testing Pounce needs.
#   scripts/setup.sh       the desktop game and its tests
#   scripts/setup.sh web   those, plus the browser build and its test (emscripten,
#                          Debian's source packages, Chromium, playwright-core)
# Safe to run again and again: it is silent when everything is already there.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:-desktop}"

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

# The browser build (scripts/web.sh): only `scripts/setup.sh web` installs these.
WEB_PACKAGES="
emscripten           # compiles the game and its libraries to WebAssembly
dpkg-dev             # apt-get source unpacks the libraries' Debian sources
libstb-dev           # stb_image.h, SDL2_image's picture decoder in the browser
fonttools            # pyftsubset cuts the Noto faces down to the game's characters
chromium             # the browser the web test drives (headless)
"

# The package names of a list: comments and blank lines stripped.
names_in() {
    local line
    while IFS= read -r line; do
        line="${line%%#*}"
        line="$(echo "$line" | tr -d '[:space:]')"
        if [[ -n "$line" ]]; then
            echo "$line"
        fi
    done <<< "$1"
}

wanted=($(names_in "$PACKAGES"))
[[ "$target" == web ]] && wanted+=($(names_in "$WEB_PACKAGES"))

missing=()
for pkg in "${wanted[@]}"; do
    status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$pkg")
    fi
done

# The browser build compiles its libraries from Debian's source packages,
# so apt needs a deb-src entry beside each deb one.
has_sources() {
    grep -rqsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}
add_sources=false
[[ "$target" == web ]] && ! has_sources && add_sources=true

if [[ ${#missing[@]} -gt 0 || "$add_sources" == true ]]; then
    if [[ $(id -u) -eq 0 ]]; then
        as_root=()
    elif command -v sudo > /dev/null 2>&1; then
        as_root=(sudo DEBIAN_FRONTEND=noninteractive)
    else
        echo "setup: these Debian packages are missing: ${missing[*]}" >&2
        [[ "$add_sources" == true ]] && echo "setup: and apt has no deb-src entry (apt-get source needs one)" >&2
        echo "setup: not root and sudo is not available; as root, run:" >&2
        echo "  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    if [[ "$add_sources" == true ]]; then
        echo "setup: adding deb-src entries beside apt's deb ones (for apt-get source)"
        for list in /etc/apt/sources.list.d/*.sources; do
            [[ -f "$list" && "$list" != */pounce-deb-src.sources ]] || continue
            sed -n '/^Types:/s/\bdeb\b/deb-src/; p' "$list"
            echo
        done | "${as_root[@]}" tee /etc/apt/sources.list.d/pounce-deb-src.sources > /dev/null
        if [[ -f /etc/apt/sources.list ]]; then
            sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list |
                "${as_root[@]}" tee /etc/apt/sources.list.d/pounce-deb-src.list > /dev/null
        fi
    fi
    # Other builds on the machine may hold apt's lock for a while.
    apt_wait=(-o DPkg::Lock::Timeout=600)
    "${as_root[@]}" apt-get "${apt_wait[@]}" update -q
    if [[ ${#missing[@]} -gt 0 ]]; then
        echo "setup: installing ${#missing[@]} missing Debian package(s): ${missing[*]}"
        "${as_root[@]}" apt-get "${apt_wait[@]}" install -q -y --no-install-recommends "${missing[@]}"
        echo "setup: installed ${missing[*]}"
    fi
fi

# The web test's npm packages, exactly as the committed lock file pins them,
# in the build tree (build/web-test/node_modules).
if [[ "$target" == web ]]; then
    lock="$root/tests/web/package-lock.json"
    here="$root/build/web-test"
    if ! cmp -s "$lock" "$here/installed-lock.json"; then
        mkdir -p "$here"
        cp "$root/tests/web/package.json" "$lock" "$here/"
        echo "setup: installing the web test's npm packages (npm ci)"
        (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
        cp "$lock" "$here/installed-lock.json"
    fi
fi

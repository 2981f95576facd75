#!/usr/bin/env bash
# Installs every Debian package that building and testing Pounce needs, and
# the npm packages of the tests (the Firebase Authentication emulator, pinned
# by tests/emulator/package-lock.json) into build/node/.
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
libx11-dev           # Xlib: the game's answer to a lost X display (app/Desktop/LostDisplay)
libsdl2-image-dev    # loading PNG/JPEG pictures (platform/sdl)
libsdl2-ttf-dev      # text rendering (platform/sdl)
libsdl2-mixer-dev    # sound playback (platform/sdl)
libfontconfig-dev    # finds the Noto fonts by family name (platform/sdl)
libharfbuzz-dev      # the script of each character (platform/sdl text runs)
libfribidi-dev       # orders mixed left-to-right and right-to-left text (platform/sdl)
libunibreak-dev      # where lines may break (platform/sdl)
libthai-dev          # where Thai words end, for line breaks (platform/sdl)
libthai-data         # libthai's word dictionary, read at run time
libcurl4-openssl-dev # HTTP for the hosted services (platform/curlhttp)
libssl-dev           # secure random bytes and SHA-256 (platform/openssl); test certificates
libsecret-1-dev      # the desktop's secret store keeps the sign-in session (platform/sessionstore)
libcpp-httplib-dev   # loopback servers in the cloud clients' tests
dbus-daemon          # a session bus of their own for the secret-store tests
gnome-keyring        # a Secret Service on that bus (the secret-store tests)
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
clang-format         # the formatting check of scripts/test.sh (.clang-format)
"

# The browser build (scripts/web.sh): only `scripts/setup.sh web` installs these.
WEB_PACKAGES="
emscripten           # compiles the game and its libraries to WebAssembly
dpkg-dev             # apt-get source unpacks the libraries' Debian sources
libstb-dev           # stb_image.h, SDL2_image's picture decoder in the browser
fonttools            # pyftsubset cuts the Noto faces down to the game's characters
brotli               # the page's files precompressed (NAME.br) beside the originals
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

# The browser build compiles its libraries from Debian's source packages,
# so apt needs a deb-src entry beside each deb one.
has_sources() {
    grep -rqsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}

add_deb_sources() {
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
}

install_debian_packages() {
    local wanted missing add_sources=false
    wanted=($(names_in "$PACKAGES"))
    if [[ "$target" == web ]]; then
        wanted+=($(names_in "$WEB_PACKAGES"))
        has_sources || add_sources=true
    fi

    missing=()
    for pkg in "${wanted[@]}"; do
        status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
        if [[ "$status" != "install ok installed" ]]; then
            missing+=("$pkg")
        fi
    done

    if [[ ${#missing[@]} -eq 0 && "$add_sources" == false ]]; then
        return 0
    fi

    if [[ $(id -u) -eq 0 ]]; then
        as_root=()
    elif command -v sudo > /dev/null 2>&1; then
        as_root=(sudo DEBIAN_FRONTEND=noninteractive)
    else
        echo "setup: these Debian packages are missing: ${missing[*]}" >&2
        [[ "$add_sources" == true ]] && echo "setup: and apt has no deb-src entry (apt-get source needs one)" >&2
        echo "setup: not root and sudo is not available; as root, run:" >&2
        echo "  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}" >&2
        return 1
    fi
    [[ "$add_sources" == true ]] && add_deb_sources
    # Other builds on the machine may hold apt's lock for a while.
    local apt_wait=(-o DPkg::Lock::Timeout=600)
    "${as_root[@]}" apt-get "${apt_wait[@]}" update -q
    if [[ ${#missing[@]} -gt 0 ]]; then
        echo "setup: installing ${#missing[@]} missing Debian package(s): ${missing[*]}"
        "${as_root[@]}" apt-get "${apt_wait[@]}" install -q -y --no-install-recommends "${missing[@]}"
        echo "setup: installed ${missing[*]}"
    fi
}

# npm ci installs exactly the locked versions of a folder's package-lock.json
# into build/<name>, without running any package's install scripts; the
# copied lock file marks a finished install, so a failed one leaves none.
# Node 20 or newer is the machine's own (Debian 12's nodejs is older).
install_npm_packages() {
    local source="$1" target="$2" marker="$3"
    mkdir -p "$target"
    (
        # Two builds of one checkout may set up at once.
        flock 9
        if cmp -s "$source/package-lock.json" "$target/package-lock.json" && [[ -e "$target/node_modules/$marker" ]]; then
            exit 0
        fi
        if ! command -v node > /dev/null 2>&1 || ! command -v npm > /dev/null 2>&1; then
            echo "setup: Node.js 20 or newer and npm are needed for the tests in $source" >&2
            exit 1
        fi
        if (($(node -p 'process.versions.node.split(".")[0]') < 20)); then
            echo "setup: Node.js $(node --version) is too old for the tests in $source: 20 or newer is needed" >&2
            exit 1
        fi
        echo "setup: installing the npm packages of ${source#"$root"/} into ${target#"$root"/}"
        cp "$source/package.json" "$source/package-lock.json" "$target/"
        (cd "$target" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error) || {
            rm -f "$target/package-lock.json"
            echo "setup: npm ci failed in $target" >&2
            exit 1
        }
    ) 9> "$target/.setup.lock"
}

install_debian_packages
# The Firebase Authentication emulator.
install_npm_packages "$root/tests/emulator" "$root/build/node" .bin/firebase
# The web test's playwright-core.
if [[ "$target" == web ]]; then
    install_npm_packages "$root/tests/web" "$root/build/web-test" playwright-core/package.json
fi

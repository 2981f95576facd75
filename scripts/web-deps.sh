#!/usr/bin/env bash
# Builds the C and C++ libraries the browser build links, with emscripten,
# from Debian's source packages: SDL2, SDL2_image (pictures decoded by
# stb_image from libstb-dev), FreeType, HarfBuzz, SDL2_ttf with HarfBuzz,
# SDL2_mixer (WAV only: every sound of the game is a WAV), FriBidi,
# libunibreak, libdatrie and libthai. Only the static libraries and headers
# are built: no tools, tests, examples or documents.
#
# The result is cached: a folder per set of source versions (and of this
# script and emcc), under $POUNCE_WEB_CACHE (default
# ${XDG_CACHE_HOME:-~/.cache}/pounce/web-deps), so a second run, or a build
# in another checkout, costs nothing. build/web-deps links to the folder in
# use, which the `web` CMake preset reads; the folder is also printed.
#
# Needs `scripts/setup.sh web` first (emscripten, deb-src entries).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
parallel="${POUNCE_JOBS:-4}"
(( parallel > 4 )) && parallel=4
cache="${POUNCE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pounce/web-deps}"

# emcc runs parts of itself on Node, which must find Debian's acorn and must
# not try fetch() on the file names of configure's test programs.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch

# Source package, then the Debian release whose source it is: "system" is
# this machine's own apt sources; a release name means its deb-src, kept in
# a private apt state under the cache (the system's apt is not touched).
LIBRARIES="
libsdl2        system
freetype       system
harfbuzz       system
libsdl2-ttf    system
libsdl2-image  system
libsdl2-mixer  system
fribidi        system
libunibreak    trixie   # the mirror here no longer has bookworm's 1.1 tarball
libdatrie      system
libthai        system
"

say() { echo "web-deps: $*" >&2; }

# apt, for a release: the system's, or a private state made once.
apt_for() {
    local release="$1"
    if [[ "$release" == system ]]; then
        echo apt-get
        return
    fi
    local state="$cache/apt/$release"
    local options="-o Dir::Etc::SourceList=$state/sources.list -o Dir::Etc::SourceParts=/dev/null"
    options+=" -o Dir::State::Lists=$state/lists -o Dir::Cache=$state/cache -o Dir::State::Status=/dev/null"
    if [[ ! -f "$state/updated" ]]; then
        mkdir -p "$state/lists/partial" "$state/cache/archives/partial"
        # The same mirror as the system's sources.
        local mirror
        mirror="$(apt-get source --print-uris libsdl2 2> /dev/null | grep -o "^'[^']*/pool/" | head -1)"
        mirror="${mirror#\'}"
        mirror="${mirror%/pool/}"
        [[ -n "$mirror" ]] || { say "no Debian mirror in apt's sources (run scripts/setup.sh web)"; exit 1; }
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $release main" \
            > "$state/sources.list"
        # shellcheck disable=SC2086
        apt-get $options -q update >&2
        touch "$state/updated"
    fi
    echo "apt-get $options"
}

# The version apt would fetch of a source package.
version_of() {
    local apt="$1" package="$2" dsc
    dsc="$($apt source --print-uris "$package" 2> /dev/null | grep -o "^'[^']*\.dsc'" | head -1)"
    [[ -n "$dsc" ]] || { say "apt knows no source package $package (run scripts/setup.sh web)"; exit 1; }
    dsc="${dsc##*/}"
    dsc="${dsc%.dsc\'}"
    echo "${dsc#*_}" | sed 's/%2b/+/g; s/%7e/~/g'
}

names=()
releases=()
versions=()
while read -r package release _; do
    [[ -z "$package" ]] && continue
    names+=("$package")
    releases+=("$release")
    versions+=("$(version_of "$(apt_for "$release")" "$package")")
done <<< "$(sed 's/#.*//' <<< "$LIBRARIES")"

key="$(
    {
        for i in "${!names[@]}"; do echo "${names[$i]} ${versions[$i]}"; done
        emcc --version | head -1
        sha256sum "${BASH_SOURCE[0]}" | cut -d' ' -f1
        dpkg-query -W -f='${Version}\n' libstb-dev nlohmann-json3-dev
    } | sha256sum | cut -c1-16
)"
prefix="$cache/$key"
link="$root/build/web-deps"
mkdir -p "$root/build"

if [[ -f "$prefix/complete" ]]; then
    ln -sfn "$prefix" "$link"
    echo "$prefix"
    exit 0
fi

say "building the browser's libraries into $prefix (cached for the next runs)"
start=$SECONDS
work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"

# Downloads (apt checks them against the signed index) and unpacks the
# upstream tarball of a source package into $work/<package>.
unpack() {
    local i="$1" package="${names[$1]}" version="${versions[$1]}"
    local apt
    apt="$(apt_for "${releases[$i]}")"
    local sources="$cache/sources/${package}_$version"
    mkdir -p "$sources"
    (cd "$sources" && $apt source -q --download-only --tar-only "$package=$version" > /dev/null 2>&1) ||
        (cd "$sources" && $apt source --download-only --tar-only "$package=$version" >&2) ||
        { say "could not download the source of $package $version"; exit 1; }
    local tarball upstream="${version#*:}"
    upstream="${upstream%-*}"
    tarball="$(ls "$sources/${package}_$upstream.orig.tar."*)"
    mkdir -p "$work/$package"
    tar -xf "$tarball" -C "$work/$package" --strip-components=1
    echo "$upstream" > "$work/$package.version"
}

for i in "${!names[@]}"; do
    unpack "$i"
done

# CMake projects: configured for emscripten, built and installed into the prefix.
cmake_build() {
    local package="$1"
    shift
    say "$package"
    emcmake cmake -S "$work/$package" -B "$work/$package/_build" -G Ninja --log-level=WARNING \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-Os -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" > "$work/$package.log" 2>&1 ||
        { tail -40 "$work/$package.log" >&2; say "$package: configure failed"; exit 1; }
    cmake --build "$work/$package/_build" -j"$parallel" >> "$work/$package.log" 2>&1 &&
        cmake --install "$work/$package/_build" >> "$work/$package.log" 2>&1 ||
        { tail -40 "$work/$package.log" >&2; say "$package: build failed"; exit 1; }
}

# Autotools projects, the same way: only the folders named (the library and
# its headers) and the pkg-config file are built and installed.
configure_build() {
    local package="$1" folders="$2"
    shift 2
    say "$package"
    (
        cd "$work/$package"
        # (errexit does not hold in here: a subshell left of || ignores it)
        EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" CFLAGS="-Os" \
            emconfigure ./configure --prefix="$prefix" --disable-shared --enable-static "$@" || exit 1
        for folder in $folders; do
            emmake make -C "$folder" -j"$parallel" install || exit 1
        done
        make install-pkgconfigDATA
    ) > "$work/$package.log" 2>&1 || { tail -40 "$work/$package.log" >&2; say "$package: build failed"; exit 1; }
}

cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
cmake_build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
cmake_build harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
    -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF
# HarfBuzz's own CMake package is broken (an include folder of "/harfbuzz",
# threads required); SDL2_ttf's package looks for a find module beside
# itself, which its install leaves out: that module finds HarfBuzz instead.
rm -rf "$prefix/lib/cmake/harfbuzz"
cmake_build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
cp "$work/libsdl2-ttf/cmake/Findharfbuzz.cmake" "$prefix/lib/cmake/SDL2_ttf/"
# stb_image.h from libstb-dev, not the copy in SDL2_image's tarball.
rm -f "$work/libsdl2-image/stb_image.h"
cmake_build libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_QOI=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
    -DCMAKE_C_FLAGS="-I/usr/include/stb"
cmake_build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
configure_build fribidi lib --disable-debug
configure_build libdatrie datrie --disable-doxygen-doc
configure_build libthai "include src" --disable-dict --disable-doxygen-doc
# Static libraries only: whoever links libthai links libdatrie too.
sed -i 's/^Requires.private:/Requires:/' "$prefix/lib/pkgconfig/libthai.pc"
# libunibreak's tarball has no configure script: its library sources, as
# its Makefile.am lists them, compiled straight.
say libunibreak
(
    cd "$work/libunibreak/src"
    sources=(unibreakbase.c unibreakdef.c linebreak.c linebreakdata.c linebreakdef.c eastasianwidthdef.c
        emojidef.c graphemebreak.c wordbreak.c)
    emcc -Os -DNDEBUG -c "${sources[@]}" || exit 1
    emar rcs libunibreak.a "${sources[@]/%.c/.o}" || exit 1
    mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"
    cp libunibreak.a "$prefix/lib/" || exit 1
    cp unibreakbase.h unibreakdef.h linebreak.h linebreakdef.h eastasianwidthdef.h graphemebreak.h wordbreak.h \
        "$prefix/include/" || exit 1
    printf 'Name: libunibreak\nDescription: Unicode line breaking\nVersion: %s\nLibs: -L%s/lib -lunibreak\nCflags: -I%s/include\n' \
        "$(cat ../../libunibreak.version)" "$prefix" "$prefix" > "$prefix/lib/pkgconfig/libunibreak.pc"
) > "$work/libunibreak.log" 2>&1 || { tail -40 "$work/libunibreak.log" >&2; say "libunibreak: build failed"; exit 1; }

# nlohmann-json is header-only: the desktop's Debian package, copied so that
# the cross build finds it without seeing the host's other headers.
cp -r /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

for i in "${!names[@]}"; do echo "${names[$i]} ${versions[$i]}"; done > "$prefix/versions.txt"
rm -rf "$work"
touch "$prefix/complete"
ln -sfn "$prefix" "$link"
say "built in $((SECONDS - start)) s"
echo "$prefix"

#!/usr/bin/env bash
# Builds the game for the browser into build-web/site/, a folder any static web server can serve:
#   scripts/build-web.sh
# SDL2, SDL2_image, SDL2_ttf (with FreeType), libogg and libvorbis are built from Debian's source
# packages with Debian's emscripten, once: they stay in build-web/ and a second run rebuilds only
# the game. The source packages come through an apt configuration of the build's own (its own
# sources list and lists folder, made from the machine's Debian entries); the machine's is not changed.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh web

root="$PWD"
out="$root/build-web"
prefix="$out/prefix"
jobs="$(nproc)"
mkdir -p "$out/sources" "$prefix"
# Debian's emscripten runs its optimizer with Debian's acorn; nothing of the host's pkg-config
# (fontconfig, the desktop SDL) may leak into the web build.
export NODE_PATH=/usr/share/nodejs
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true

# apt with its own sources (the machine's Debian entries as deb-src) and its own state.
apt_dir="$out/apt"
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1"
             -o "APT::Sandbox::User=$(id -un)")
apt_sources() {
  mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  # One-line entries of the Debian archive, and deb822 stanzas signed with its key.
  grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list | grep -v 'signed-by' |
    sed 's/^deb /deb-src /' > "$apt_dir/sources.list" || true
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /debian-archive-keyring/ { sub(/Types: deb/, "Types: deb-src"); print }' \
      "$file" > "$apt_dir/parts/$(basename "$file")"
  done
  # A source the machine lists without sources of its own only warns: the download says what is missing.
  apt-get "${apt_options[@]}" update -qq >&2 || echo "build-web: some source lists could not be fetched" >&2
}

# Fetches a source package's original tarball (once) and unpacks it: source NAME TARBALL-PATTERN
source_tree() {
  local package=$1 pattern=$2 tarball
  tarball=$(ls "$out/sources/"$pattern 2>/dev/null | head -n 1 || true)
  if [[ -z $tarball ]]; then
    # The lists of an earlier run may name a version the archive no longer has: then fresh ones.
    local download=(apt-get "${apt_options[@]}" source --download-only -qq "$package")
    [[ -n $(ls "$apt_dir/lists" 2>/dev/null | grep _Sources || true) ]] || apt_sources
    (cd "$out/sources" && "${download[@]}" >/dev/null) || { apt_sources && (cd "$out/sources" && "${download[@]}" >/dev/null); }
    tarball=$(ls "$out/sources/"$pattern | head -n 1)
  fi
  local tree="$out/sources/$package"
  rm -rf "$tree" && mkdir -p "$tree"
  tar -xf "$tarball" -C "$tree" --strip-components=1
  echo "$tree"
}

# Node 20 refuses the thread flag emcmake runs configure checks with; this runs them plainly.
emulator="$out/run-wasm-test.sh"
printf '#!/bin/sh\nexec node --no-experimental-fetch "$@"\n' > "$emulator"
chmod +x "$emulator"

# Every library is built with threads (the music streams on a thread of its own), -O2 and without
# its tests. Builds and installs one library once: library NAME TARBALL-PATTERN CMAKE-OPTIONS...
library() {
  local package=$1 pattern=$2
  shift 2
  [[ -f $out/built/$package ]] && return
  echo "building $package for the web"
  local tree
  tree=$(source_tree "$package" "$pattern")
  emcmake cmake -S "$tree" -B "$out/lib-build/$package" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" \
    -DCMAKE_C_FLAGS=-pthread -DCMAKE_CXX_FLAGS=-pthread "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" "$@" >"$out/lib-build-$package.log" 2>&1 ||
    { tail -n 30 "$out/lib-build-$package.log"; exit 1; }
  cmake --build "$out/lib-build/$package" -j"$jobs" --target install >>"$out/lib-build-$package.log" 2>&1 ||
    { tail -n 30 "$out/lib-build-$package.log"; exit 1; }
  mkdir -p "$out/built" && touch "$out/built/$package"
}

library libogg 'libogg_*.orig.tar.*' -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
library libvorbis 'libvorbis_*.orig.tar.*' -DBUILD_TESTING=OFF
library freetype 'freetype_*.orig.tar.*' -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
  -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
library libsdl2 'libsdl2_*.orig.tar.*' -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
library libsdl2-ttf 'libsdl2-ttf_*.orig.tar.*' -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
library libsdl2-image 'libsdl2-image_*.orig.tar.*' -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_{AVIF,GIF,JPG,JXL,LBM,PCX,PNM,QOI,SVG,TGA,TIF,WEBP,XCF,XPM,XV}=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF

# Static SDL2_image and SDL2_ttf install no pkg-config file, and vorbisfile's names its own
# libraries as private ones only: the game's build finds them all through these.
pc="$prefix/lib/pkgconfig"
for module in SDL2_image:SDL2_image SDL2_ttf:"SDL2_ttf -lfreetype"; do
  printf 'prefix=%s\nName: %s\nDescription: %s, built for the web\nVersion: 2\nRequires: sdl2\nCflags: -I${prefix}/include/SDL2\nLibs: -L${prefix}/lib -l%s\n' \
    "$prefix" "${module%%:*}" "${module%%:*}" "${module#*:}" > "$pc/${module%%:*}.pc"
done
grep -q -- '-lvorbis -logg' "$pc/vorbisfile.pc" || sed -i 's/^Libs: .*/& -lvorbis -logg/' "$pc/vorbisfile.pc"

# The game, with warnings as errors as in our own desktop builds; only the game itself (no tools,
# tests or benchmarks: they need the desktop).
emcmake cmake -S "$root" -B "$out/game" -DCMAKE_BUILD_TYPE=Release -DTETHERLINK_WERROR=ON -DTETHERLINK_TESTS=OFF \
  -DTETHERLINK_BENCH=OFF -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" -DCMAKE_C_FLAGS=-pthread -DCMAKE_CXX_FLAGS=-pthread \
  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" >"$out/game-configure.log" 2>&1 ||
  { cat "$out/game-configure.log"; exit 1; }
cmake --build "$out/game" -j"$jobs" --target tetherlink

site="$out/site"
mkdir -p "$site"
cp "$root/web/index.html" "$out/game/tetherlink.js" "$out/game/tetherlink.wasm" "$out/game/tetherlink.data" \
   "$out/game/tetherlink.worker.js" "$site/"
echo "the page is in $site (serve it with COOP/COEP headers: see README, Play in a browser)"

#!/usr/bin/env bash
# Installs the Debian packages TETHERLINK needs to build, test and play.
# Only what is missing is installed; safe to run again. Works as root or through sudo.
#   scripts/install-deps.sh        the desktop build and its tests
#   scripts/install-deps.sh web    the browser build and its test (scripts/build-web.sh, ./test.sh web)
set -euo pipefail

packages=(
  cmake g++ clang clang-format ccache pkg-config dpkg-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libfontconfig-dev fonts-liberation2 fonts-dejavu-core
  libvorbis-dev libogg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool sox time sysstat
  openbox x11-utils imagemagick
  desktop-file-utils appstream man-db groff-base libxml2-utils
)
# Emscripten with the acorn its optimizer needs, and the browser the web test drives. npm comes
# with Node.js where Node.js is not Debian's own.
if [[ ${1:-} == web ]]; then
  packages=(emscripten node-acorn chromium xz-utils)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

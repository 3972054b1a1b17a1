#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
#   ./test.sh              the normal suite
#   ./test.sh address      the suite under AddressSanitizer + UndefinedBehaviorSanitizer
#   ./test.sh thread       the suite under ThreadSanitizer
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

sanitize="${1:-}"
build="build${sanitize:+-$sanitize}"
jobs="$(nproc)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTETHERLINK_SANITIZE="$sanitize" >/dev/null
cmake --build "$build" -j"$jobs"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j"$jobs"

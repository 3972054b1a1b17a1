#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each on its corpus for a while.
#   scripts/fuzz.sh [SECONDS_EACH] [--keep]
# New inputs go to a scratch folder; with --keep they are merged into fuzz/corpus/<name>/ so the
# committed corpus grows with what a longer run found.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
seconds="${1:-60}"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
keep="${2:-}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTETHERLINK_FUZZ=ON -DTETHERLINK_WERROR=ON \
  -DTETHERLINK_TESTS=OFF -DTETHERLINK_BENCH=OFF >/dev/null
targets=$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
cmake --build build-fuzz -j"$(nproc)" --target $targets

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1
status=0
for target in build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"; name="${name#fuzz_}"
  # Absolute: a target may change its working directory (the level loader reads data/ from one).
  corpus="$PWD/fuzz/corpus/$name"
  scratch="$(mktemp -d)"
  mkdir -p "$corpus"
  echo "== fuzz_$name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       "$scratch" "$corpus" 2>"build-fuzz/fuzz_$name.log"; then
    echo "fuzz_$name found a problem: see build-fuzz/fuzz_$name.log and the crash-* file" >&2
    tail -30 "build-fuzz/fuzz_$name.log" >&2
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::average_exec_per_sec" "build-fuzz/fuzz_$name.log" || true
  if [ "$keep" = "--keep" ]; then "$target" -merge=1 "$corpus" "$scratch" 2>/dev/null >/dev/null; fi
  rm -rf "$scratch"
done
exit $status

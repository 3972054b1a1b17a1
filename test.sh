#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests headless.
#   ./test.sh            every test, Release build in build/
#   ./test.sh quick      the same without the tests labelled "proof" (the autopilot's level proofs
#                        and the broken-data run), for the edit-build-test loop
#   ./test.sh address    every test under AddressSanitizer + UndefinedBehaviorSanitizer (build-address/)
#   ./test.sh thread     the audio, threading, main-loop and autopilot tests under ThreadSanitizer (build-thread/)
#   ./test.sh hardened   the quick suite built as a Debian package is: dpkg-buildflags' hardening flags,
#                        warnings as errors, data under share/games (build-hardened/)
#   ./test.sh shuffle    each program of the quick suite whole, its tests in a shuffled order: they
#                        must pass in any order. The seed is printed; TETHERLINK_SHUFFLE_SEED=N
#                        runs that order again
#   ./test.sh web        the browser build (scripts/build-web.sh, build-web/) played in headless Chromium
#                        beside the desktop's harness (build/); screenshots and timing in build-web/test/
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

mode="${1:-}"
# ccache (when installed) may reuse objects built in another checkout of the same sources.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
jobs="$(nproc)"
# Sanitizer builds: -O1 with line tables only, as the sanitizers advise; quicker to build than -O2 -g.
sanitizer_flags=(-DTETHERLINK_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
                 "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1" -DTETHERLINK_BENCH=OFF)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
build_release() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTETHERLINK_WERROR=ON >/dev/null
  cmake --build build -j"$jobs"
}
case "$mode" in
  ""|quick)
    build_release
    skip=()
    [[ "$mode" == quick ]] && skip=(-LE proof)
    ctest --test-dir build --output-on-failure -j"$jobs" "${skip[@]}"
    ;;
  shuffle)
    build_release
    seed="${TETHERLINK_SHUFFLE_SEED:-$((RANDOM % 99999 + 1))}"
    echo "Shuffling the quick suite with --gtest_random_seed=$seed"
    logs="$(mktemp -d)"
    trap 'rm -rf "$logs"' EXIT
    export seed logs
    # In ctest's working directory, as ctest would; a program that fails leaves its name and its log.
    (cd build/tests && xargs -P "$jobs" -L 1 bash -c '
      timeout 600 "$0" --gtest_filter="$1" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
        >"$logs/${0##*/}.log" 2>&1 || echo "${0##*/}" >>"$logs/failed"' <quick-programs.txt)
    if [[ -s "$logs/failed" ]]; then
      while read -r program; do cat "$logs/$program.log"; done <"$logs/failed"
      echo "Failed with --gtest_random_seed=$seed (TETHERLINK_SHUFFLE_SEED=$seed ./test.sh shuffle):" \
        $(cat "$logs/failed") >&2
      exit 1
    fi
    echo "Every quick test passed in the order of seed $seed"
    ;;
  address)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/leak-suppressions.txt:print_suppressions=0"
    cmake -S . -B build-address "${sanitizer_flags[@]}" -DTETHERLINK_SANITIZE=address >/dev/null
    cmake --build build-address -j"$jobs"
    # The autopilot's level proofs are about the levels, not memory: the soak script flies the
    # autopilot under the sanitizers instead.
    ctest --test-dir build-address --output-on-failure -j"$jobs" -E '^levels\.'

    ;;
  thread)
    export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
    areas=(audio dsound app win32 pilot)
    cmake -S . -B build-thread "${sanitizer_flags[@]}" -DTETHERLINK_SANITIZE=thread >/dev/null
    cmake --build build-thread -j"$jobs" --target "${areas[@]/#/test_}" tetherlink-replay
    ctest --test-dir build-thread --output-on-failure -j"$jobs" -R "^($(IFS='|'; echo "${areas[*]}"))\."
    ;;
  hardened)
    # CMake reads no CPPFLAGS (where _FORTIFY_SOURCE is): it goes in front of the compile flags, as
    # Debian's packaging helpers put it. Build type None leaves the optimisation to these flags. The
    # debug information (-g) changes no warning and costs a third of the build time, so it goes.
    flag() { DEB_CFLAGS_MAINT_STRIP=-g DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get "$1"; }
    cmake -S . -B build-hardened -DCMAKE_BUILD_TYPE=None -DTETHERLINK_WERROR=ON -DTETHERLINK_BENCH=OFF \
      "-DCMAKE_C_FLAGS=$(flag CPPFLAGS) $(flag CFLAGS)" "-DCMAKE_CXX_FLAGS=$(flag CPPFLAGS) $(flag CXXFLAGS)" \
      "-DCMAKE_EXE_LINKER_FLAGS=$(flag LDFLAGS)" -DCMAKE_INSTALL_DATADIR=share/games >/dev/null
    cmake --build build-hardened -j"$jobs"
    ctest --test-dir build-hardened --output-on-failure -j"$jobs" -LE proof
    ;;
  web)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTETHERLINK_WERROR=ON >/dev/null
    cmake --build build -j"$jobs" --target tetherlink-replay
    scripts/build-web.sh
    # puppeteer-core as package-lock.json has it; it downloads no browser, it drives Debian's.
    (cd web && npm ci --no-audit --no-fund --loglevel=error)
    node web/test.mjs build-web/site build/tools/replay/tetherlink-replay build-web/test
    ;;
  *)
    echo "usage: ./test.sh [quick|address|thread|hardened]" >&2
    echo "usage: ./test.sh [quick|address|thread|shuffle]" >&2
    echo "usage: ./test.sh [quick|address|thread|hardened|web]" >&2
    exit 2
    ;;
esac

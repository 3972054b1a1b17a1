#!/bin/bash
# Times launch to the first presented frame, RUNS times (default 11), and prints the median:
#   scripts/first-frame.sh [RUNS] PROGRAM [ARGS...]
# e.g. DISPLAY=:1 scripts/first-frame.sh build/tetherlink
#      SDL_VIDEODRIVER=offscreen scripts/first-frame.sh build/tools/replay/tetherlink-replay --frames 1
# The probe (build/bench/libfirst_frame_probe.so) ends the program at its first frame. A program
# that shows nothing on screen (the harness on the offscreen driver) is timed to its end instead.
set -euo pipefail
runs=11
if [[ ${1:-} =~ ^[0-9]+$ ]]; then runs=$1; shift; fi
probe="$(cd "$(dirname "$0")/.." && pwd)/build/bench/libfirst_frame_probe.so"
[[ -f $probe ]] || { echo "build the probe first: cmake --build build --target first_frame_probe" >&2; exit 2; }
times=()
for ((i = 0; i < runs; ++i)); do
    start=$(date +%s%N)
    line=$(TETHERLINK_LAUNCH_NS=$start LD_PRELOAD=$probe "$@" 2>&1 >/dev/null | grep '^first frame' || true)
    if [[ -n $line ]]; then
        times+=("$(echo "$line" | awk '{print $3}')")
    else
        times+=("$((($(date +%s%N) - start) / 1000000))")
    fi
done
printf '%s\n' "${times[@]}" | sort -g | tr '\n' ' '
echo
echo "median $(printf '%s\n' "${times[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p") ms"

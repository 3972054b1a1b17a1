#!/bin/bash
# Counts instructions with callgrind: the busy frame of bench_render, and what one rope piece costs
# before its pixels (its set-up, from the game's draw call to its first row), exact whatever the load.
#   scripts/callgrind-setup.sh [BUILD_DIR]   (default build/)
# Each figure is one frame after the first (which also pads the textures), RenderFrame inclusive.
# A piece's set-up is the cost of a piece at zero length, found from cables of 400 pieces 20 and
# 40 pixels long, less the frame without pieces: 2·F(20) − F(40) − F(0), over 400.
set -euo pipefail
build=${1:-build}
bench="$build/bench/bench_render"
[[ -x $bench ]] || { echo "build bench_render first: cmake --build $build --target bench_render" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is needed: apt-get install valgrind" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions of the last frame the benchmark FILTER draws, given at least SECONDS (under callgrind).
frame() {
    valgrind --tool=callgrind --callgrind-out-file="$work/out" --toggle-collect='CApplication::RenderFrame()' \
        --dump-after='CApplication::RenderFrame()' "$bench" --benchmark_filter="$1" --benchmark_min_time="${2:-0.15}" \
        >/dev/null 2>&1
    local dumps
    dumps=$(ls "$work"/out.* | sort -t. -k2 -n)
    (($(echo "$dumps" | wc -l) >= 2)) || { echo "$1 drew fewer than two frames" >&2; exit 1; }
    awk '/^summary:/ {print $2}' "$(echo "$dumps" | tail -1)"
    rm -f "$work"/out*
}

busy=$(frame 'BusyFrame_Device$')
f0=$(frame 'RopeFrame/pieces:0/length:20$')
f20=$(frame 'RopeFrame/pieces:400/length:20$')
f40=$(frame 'RopeFrame/pieces:400/length:40$')
f5000=$(frame 'RopeFrame/pieces:5000/length:20$' 1)
echo "busy frame: $busy instructions"
echo "rope frame, 5000 pieces of 20 pixels: $f5000 instructions"
echo "rope piece of 20 pixels: $(((f20 - f0) / 400)) instructions"
echo "rope piece, per pixel of length: $(((f40 - f20) / 400 / 20)) instructions"
echo "rope piece set-up: $(((2 * f20 - f40 - f0) / 400)) instructions"

#!/bin/bash
# Counts instructions with callgrind: the busy frame of bench_render, and what one rope piece costs
# before its pixels (its set-up, from the game's draw call to its first row), exact whatever the load.
#   scripts/callgrind-setup.sh [BUILD_DIR]   (default build/)
# Each figure is the least frame of the run, RenderFrame inclusive: the benchmark starts each of its
# trials on a new device, whose first frame also pads the textures and clears the whole buffer.
# A piece's set-up is the cost of a piece at zero length: the line fitted (least squares) through
# what a piece of cables of 400 pieces 10, 20 ... 60 pixels long costs over the frame without
# pieces; its slope is the cost per pixel of length. One length alone would not do: how a piece's
# rows fall on pixels and registers changes with its length.
set -euo pipefail
build=${1:-build}
bench="$build/bench/bench_render"
[[ -x $bench ]] || { echo "build bench_render first: cmake --build $build --target bench_render" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is needed: apt-get install valgrind" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions of the least frame the benchmark FILTER draws, given at least SECONDS (under callgrind).
frame() {
    valgrind --tool=callgrind --callgrind-out-file="$work/out" --toggle-collect='CApplication::RenderFrame()' \
        --dump-after='CApplication::RenderFrame()' "$bench" --benchmark_filter="$1" --benchmark_min_time="${2:-0.15}" \
        >/dev/null 2>&1
    local dumps
    dumps=$(ls "$work"/out.*)
    (($(echo "$dumps" | wc -l) >= 2)) || { echo "$1 drew fewer than two frames" >&2; exit 1; }
    # shellcheck disable=SC2086
    awk '/^summary:/ && (least == "" || $2 < least) { least = $2 } END { print least }' $dumps
    rm -f "$work"/out*
}

busy=$(frame 'BusyFrame_Device$')
f5000=$(frame 'RopeFrame/pieces:5000/length:20$' 1)
f0=$(frame 'RopeFrame/pieces:0/length:20$')
points=""
for length in 10 20 30 40 50 60; do
    points+="$length $((($(frame "RopeFrame/pieces:400/length:$length\$") - f0) / 400))"$'\n'
done
echo "$points" | awk 'NF == 2 { printf "  a piece %d pixels long: %d instructions\n", $1, $2 }'
echo "busy frame: $busy instructions"
echo "rope frame, 5000 pieces of 20 pixels: $f5000 instructions"
echo "$points" | awk 'NF == 2 { n++; sx += $1; sy += $2; sxx += $1 * $1; sxy += $1 * $2; if ($1 == 20) at20 = $2 }
    END {
        slope = (n * sxy - sx * sy) / (n * sxx - sx * sx)
        printf "rope piece of 20 pixels: %d instructions\n", at20
        printf "rope piece, per pixel of length: %d instructions\n", slope + 0.5
        printf "rope piece set-up: %d instructions\n", (sy - slope * sx) / n + 0.5
    }'

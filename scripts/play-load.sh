#!/bin/bash
# CPU of the game and of the X server on the still title or in play (level 1, thrust held), each the
# median over RUNS runs (default 5) of its average in `pidstat -u -t -p GAME,XSERVER 1 9`:
#   DISPLAY=:N XSERVER=PID scripts/play-load.sh [RUNS] PROGRAM title|play [WIDTHxHEIGHT | fullscreen]
# e.g. Xvfb :7 -screen 0 1920x1080x24 & DISPLAY=:7 openbox &
#      DISPLAY=:7 XSERVER=$(pgrep -f 'Xvfb :7') scripts/play-load.sh build/tetherlink play fullscreen
# Without a size the window keeps its own (1024x768, the picture one to one). Every run starts with
# fresh settings; the game runs on cores 5 and 6.
set -euo pipefail
runs=5
if [[ ${1:-} =~ ^[0-9]+$ ]]; then runs=$1; shift; fi
program=$1
scene=$2
size=${3:-}
: "${XSERVER:?the process id of the X server}"
args=()
[[ $size == fullscreen ]] && args=(--fullscreen)
cpu_of() { echo "$report" | awk -v pid="$1" '$3 == pid { print $9 }'; }
game_runs=() server_runs=()
for ((i = 0; i < runs; ++i)); do
    config=$(mktemp -d) data=$(mktemp -d)
    XDG_CONFIG_HOME=$config XDG_DATA_HOME=$data taskset -c 5,6 "$program" "${args[@]}" >/dev/null 2>&1 &
    game=$!
    window=$(xdotool search --sync --pid "$game" | head -1)
    if [[ $size =~ ^([0-9]+)x([0-9]+)$ ]]; then xdotool windowsize --sync "$window" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"; fi
    sleep 1
    if [[ $scene == play ]]; then
        xdotool windowactivate --sync "$window" key p
        sleep 1
        xdotool keydown Up
    fi
    sleep 1
    # The lines of whole processes (no thread id), averaged over the 9 s.
    report=$(LC_ALL=C pidstat -u -t -p "$game,$XSERVER" 1 9 | awk '$1 == "Average:" && $4 == "-"')
    [[ $scene == play ]] && xdotool keyup Up
    kill "$game"
    wait "$game" || true
    rm -rf "$config" "$data"
    game_runs+=("$(cpu_of "$game")")
    server_runs+=("$(cpu_of "$XSERVER")")
done
median() { printf '%s\n' "$@" | sort -g | sed -n "$((($# + 1) / 2))p"; }
echo "game % of a core:     ${game_runs[*]}  median $(median "${game_runs[@]}")"
echo "X server % of a core: ${server_runs[*]}  median $(median "${server_runs[@]}")"

#!/usr/bin/env bash
# Re-takes docs/screenshots/ with the harness: the title, every level a few frames before its last
# connection (one cable dragged near its planet, the others laid), the completion screen and the
# settings screen. The README shows level6.png.
#   scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target tetherlink-replay >/dev/null
replay="$PWD/build/tools/replay/tetherlink-replay"
out="$PWD/docs/screenshots"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
seed=7
run() { "$replay" --root "$PWD" --seed "$seed" "$@" >/dev/null; }

run --frames 30 --shot "30:$out/title.png"

for level in 1 2 3 4 5 6 7 8 9; do
  run --autopilot --level "$level" --frames 7200 --report "$work/report.jsonl"
  # The first frame at which every planet of the level is connected.
  done_at=$(grep "\"level\":$level," "$work/report.jsonl" |
            sed -n 's/.*"frame":\([0-9]*\),.*"planets":\([0-9]*\),"connected":\2,.*/\1/p' | head -n 1)
  if [ -z "$done_at" ]; then
    echo "level $level: the autopilot did not finish it" >&2
    exit 1
  fi
  frame=$((done_at - 6))
  run --autopilot --level "$level" --frames "$frame" --shot "$frame:$out/level$level.png"
  echo "level$level.png: frame $frame"
done

# Level 9 in play, then "n": the completion screen.
echo "20 char n" > "$work/script.txt"
run --level 9 --input "$work/script.txt" --frames 80 --shot "80:$out/completion.png"

# The settings screen over the title, as a fresh game shows it (not classic: a settings folder).
printf "10 key down o\n11 key up o\n" > "$work/script.txt"
run --config-dir "$work/config" --input "$work/script.txt" --frames 30 --shot "30:$out/settings.png"

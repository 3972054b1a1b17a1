#!/usr/bin/env bash
# Re-takes docs/screenshots/ with the harness: the title, every level a few frames before its last
# connection (one cable dragged near its planet, the others laid), and the completion screen, as
# first made; then what a fresh game adds: play with the heads-up line, the list of keys, the marks
# over play (a lost cable, connected planets, the colour marks), the settings screen, the editor
# (with findings, and with a proof's result), the time and a new best over a completed level, the
# level select, the ghost of a best run and its watch, and the level select turned to a set of the
# player's own. The README shows level6.png.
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
declare -A shot_frame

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
  shot_frame[$level]=$frame
done

# Level 9 in play, then "n": the completion screen.
echo "20 char n" > "$work/script.txt"
run --level 9 --input "$work/script.txt" --frames 80 --shot "80:$out/completion.png"

# A fresh game, with a folder of its own for the settings: level 4 with the heads-up line, and the
# list of keys ("?") over level 2.
run --config-dir "$work/fresh-hud" --autopilot --level 4 --frames 900 --shot "900:$out/hud.png"
echo "40 char ?" > "$work/keys.txt"
run --config-dir "$work/fresh-keys" --level 2 --input "$work/keys.txt" --frames 60 --shot "60:$out/keys.png"

# The marks over play, as a fresh game shows them (a config folder each, so nothing is carried over).
fresh() { rm -rf "$work/config" && mkdir -p "$work/config" && printf '%s' "${1:-}" > "$work/config/settings.ini"; }

# Level 3: a red cable picked up on the left and flown into the bar; the mark and its line.
cat > "$work/script.txt" <<'SCRIPT'
2 char p
3 char n
4 char n
6 key down left
31 key up left
31 key down up
108 key down right
215 key up right
SCRIPT
fresh
run --config-dir "$work/config" --input "$work/script.txt" --frames 284 --shot "284:$out/loss-mark.png"

# Level 2 with the autopilot, a few frames after its first connection: the rings and their flash.
fresh
run --config-dir "$work/config" --autopilot --level 2 --frames 2400 --report "$work/report.jsonl"
linked=$(sed -n 's/.*"frame":\([0-9]*\),.*"level":2,.*"connected":2,.*/\1/p' "$work/report.jsonl" | head -n 1)
fresh
run --config-dir "$work/config" --autopilot --level 2 --frames $((linked + 4)) --shot "$((linked + 4)):$out/link-mark.png"
echo "link-mark.png: frame $((linked + 4))"

# Level 6 as in level6.png, with the colour marks on.
fresh "marks=1"
run --config-dir "$work/config" --autopilot --level 6 --frames "${shot_frame[6]}" --shot "${shot_frame[6]}:$out/colour-marks.png"

# The settings screen over the title, as a fresh game shows it (not classic: a settings folder).
printf "10 key down o\n11 key up o\n" > "$work/script.txt"
run --config-dir "$work/fresh-settings" --input "$work/script.txt" --frames 30 --shot "30:$out/settings.png"

# The editor, as a fresh game has it: a level with findings marked (a lone planet, two too close, one
# off the field), and a clean level with its proof's result.
config="$work/editor"
printf 'Name=Crowded\nPlanet=300,300,0\nPlanet=360,330,0\nPlanet=600,300,2\nPlanet=1010,500,1\nObstacle=532,532,30\nPlayer=500,650\n' \
  > "$work/findings.txt"
run --config-dir "$config" --edit="$work/findings.txt" --frames 10 --shot "10:$out/editor-findings.png"
printf 'Name=Around the Bar\nPlanet=250,384,0\nPlanet=774,384,0\nPlanet=512,150,3\nPlanet=512,618,3\nObstacle=544,416,0\nPlayer=120,650\n' \
  > "$work/proof.txt"
echo "2 char a" > "$work/script.txt"
run --config-dir "$config" --edit="$work/proof.txt" --input "$work/script.txt" --frames 240 \
  --shot "240:$out/editor-proof.png"
echo "editor-findings.png, editor-proof.png"

# A fresh game after the autopilot's first levels: the time and "NEW BEST" over "COMPLETED!", then
# the level select with the best times.
fresh="$work/fresh"
run --autopilot --dt 0.03 --frames 1300 --config-dir "$fresh" --report "$work/fresh.jsonl"
record_at=$(grep '"record":true' "$work/fresh.jsonl" | head -n 1 | sed -n 's/.*"frame":\([0-9]*\),.*/\1/p')
frame=$((record_at + 20))
run --autopilot --dt 0.03 --frames "$frame" --config-dir "$work/first" --shot "$frame:$out/completion-time.png"
printf '2 char l\n4 key down up\n4 key up up\n' > "$work/select.txt"
run --input "$work/select.txt" --frames 6 --config-dir "$fresh" --shot "6:$out/level-select.png"

# The same fresh game plays level 1 again straight ahead while its best run's ghost turns away, and
# then watches that run from the level select (up from level 3 to 1, then W).
echo "1 key down up" > "$work/ghost.txt"
run --level 1 --input "$work/ghost.txt" --frames 40 --config-dir "$fresh" --shot "40:$out/ghost.png"
printf '2 char l\n3 key down down\n3 key up down\n4 char w\n' > "$work/watch.txt"
run --input "$work/watch.txt" --frames 90 --config-dir "$fresh" --shot "90:$out/watch.png"

# The player's own set of twelve levels in the same level select, turned to with Right, scrolled
# down to its last level: a home-made set is open from its first level to its last.
mine="$fresh/levels/mine"
mkdir -p "$mine"
printf 'name=MY LEVELS\n' > "$mine/set.ini"
for n in $(seq 12); do
  printf 'Name=Orbit Practice %s\nPlanet=200,300,0\nPlanet=800,300,0\nPlayer=500,600\n' "$n" > "$mine/level$n.txt"
done
{ printf '2 char l\n4 key down right\n4 key up right\n'
  for frame in $(seq 5 15); do printf '%s key down down\n%s key up down\n' "$frame" "$frame"; done; } > "$work/sets.txt"
run --input "$work/sets.txt" --frames 18 --config-dir "$fresh" --shot "18:$out/level-select-sets.png"

#!/usr/bin/env bash
# Long runs of the real game under AddressSanitizer: the autopilot, then seeded random input.
#   scripts/soak.sh [FRAMES]      (default 100000)
# Fails on a non-zero exit, a sanitizer or leak report, an impossible report line
# (connected > planets, ropes < 0), or a resident size after FRAMES more than 10 % above that after 1000.
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-100000}"
build=build-address
replay="$build/tools/replay/tetherlink-replay"
if [ ! -x "$replay" ]; then
  # The same configuration as ./test.sh address, so the two share one build.
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
        "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1" -DTETHERLINK_BENCH=OFF -DTETHERLINK_SANITIZE=address >/dev/null
  cmake --build "$build" -j"$(nproc)" --target tetherlink-replay
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Random input: every frame a few events drawn from the whole script vocabulary except close.
random_script() {
  RANDOM=$1
  # No Esc: on the title screen it would end the run.
  local keys=(left right up down return p r n a)
  local chars=(p r n P x)
  for ((f = 2; f <= $2; f += 1 + RANDOM % 6)); do
    case $((RANDOM % 8)) in
      0|1|2) echo "$f key down ${keys[RANDOM % ${#keys[@]}]}" ;;
      3|4) echo "$f key up ${keys[RANDOM % ${#keys[@]}]}" ;;
      5) echo "$f char ${chars[RANDOM % ${#chars[@]}]}" ;;
      6) echo "$f mouse $((RANDOM % 1100 - 40)) $((RANDOM % 800 - 16))" ;;
      7) echo "$f wheel $((RANDOM % 5 - 2))" ;;
    esac
  done
}

# Resident size in kB at exit, via the sanitizer-independent /proc reading of GNU time.
run() {
  local name=$1 count=$2; shift 2
  local start=$SECONDS
  /usr/bin/time -f "%M" -o "$work/$name.rss" "$replay" --frames "$count" --report "$work/$name.jsonl" "$@" \
    >"$work/$name.out" 2>"$work/$name.err" || { echo "$name: exit code $?"; cat "$work/$name.err"; return 1; }
  if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error" "$work/$name.err"; then
    echo "$name: sanitizer report"; cat "$work/$name.err"; return 1
  fi
  if grep -qE '"(ropes|planets|connected)":-' "$work/$name.jsonl" ||
     ! awk -F'[:,]' '{ for (i = 1; i < NF; i++) { if ($i ~ /"planets"/) p = $(i + 1); if ($i ~ /"connected"/) c = $(i + 1) }
                       if (c + 0 > p + 0) exit 1 }' "$work/$name.jsonl"; then
    echo "$name: impossible report line"; return 1
  fi
  echo "$name: $(wc -l <"$work/$name.jsonl") frames in $((SECONDS - start)) s, peak RSS $(cat "$work/$name.rss") kB"
}

check_growth() {
  local small big
  small=$(cat "$work/$1.rss"); big=$(cat "$work/$2.rss")
  if [ $((big * 100)) -gt $((small * 110)) ]; then echo "resident size grew from $small to $big kB"; return 1; fi
}

random_script 11 "$frames" >"$work/random.txt"
run pilot-1k 1000 --seed 11 --autopilot
run pilot "$frames" --seed 11 --autopilot
check_growth pilot-1k pilot
run random-1k 1000 --seed 11 --input "$work/random.txt"
run random "$frames" --seed 11 --input "$work/random.txt"
check_growth random-1k random
echo "soak passed"

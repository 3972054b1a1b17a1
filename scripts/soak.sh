#!/usr/bin/env bash
# Long runs of the real game: the autopilot, then seeded random input.
#   scripts/soak.sh [FRAMES]      (default 100000)
# Under AddressSanitizer: fails on a non-zero exit, a sanitizer or leak report, or an impossible
# report line (connected > planets, negative counts). In the Release build (where freed memory is
# not held back in a sanitizer's quarantine): fails when the resident size after FRAMES frames is
# more than 10 % above that after 1000.
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-100000}"
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$jobs" --target tetherlink-replay >/dev/null
# The same configuration as ./test.sh address, so the two share one build.
cmake -S . -B build-address -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
      "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1" -DTETHERLINK_BENCH=OFF -DTETHERLINK_SANITIZE=address >/dev/null
cmake --build build-address -j"$jobs" --target tetherlink-replay >/dev/null
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Random input: every few frames one event drawn from the script vocabulary (no Esc or close:
# on the title screen they would end the run).
random_script() {
  RANDOM=$1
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

# run NAME BUILD FRAMES ARGS...: one harness run, checked; peak resident size in $work/NAME.rss (kB).
run() {
  local name=$1 build=$2 count=$3; shift 3
  local start=$SECONDS status=0
  /usr/bin/time -f "%M" -o "$work/$name.rss" "$build/tools/replay/tetherlink-replay" --frames "$count" \
    --report "$work/$name.jsonl" "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
  if [ "$status" -ne 0 ]; then echo "$name: exit code $status"; cat "$work/$name.err"; return 1; fi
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
  echo "resident size after $frames frames is within 10 % of that after 1000 ($small -> $big kB)"
}

random_script 11 "$frames" >"$work/random.txt"
for input in pilot random; do
  if [ $input = pilot ]; then args=(--seed 11 --autopilot); else args=(--seed 11 --input "$work/random.txt"); fi
  run "$input-asan" build-address "$frames" "${args[@]}"
  run "$input-1k" build 1000 "${args[@]}"
  run "$input" build "$frames" "${args[@]}"
  check_growth "$input-1k" "$input"
done
echo "soak passed"

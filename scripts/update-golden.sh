#!/usr/bin/env bash
# Re-records the expected reports of tests/golden/cases/* after an intended change of behaviour.
#   scripts/update-golden.sh [CASE...]      (default: every case)
# Review the diff of tests/golden/cases/*/report.jsonl before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target tetherlink-replay >/dev/null
replay="$PWD/build/tools/replay/tetherlink-replay"
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=($(ls tests/golden/cases))
for name in "${cases[@]}"; do
  dir="tests/golden/cases/$name"
  root="$(mktemp -d)"
  mkdir -p "$root/data"
  cp -r images sounds "$root/"
  if [ -d "$dir/levels" ]; then cp "$dir"/levels/* "$root/data/"; else cp data/* "$root/data/"; fi
  mapfile -t args < "$dir/args"
  input=()
  [ -f "$dir/script.txt" ] && input=(--input "$PWD/$dir/script.txt")
  if [ -f "$dir/shots" ]; then
    while read -r frame file; do args+=(--shot "$frame:$PWD/$dir/$file"); done < "$dir/shots"
  fi
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$replay" --root "$root" --report "$PWD/$dir/report.jsonl" "${input[@]}" "${args[@]}" >/dev/null
  echo "$name: $(wc -l < "$dir/report.jsonl") frames"
  rm -rf "$root"
done

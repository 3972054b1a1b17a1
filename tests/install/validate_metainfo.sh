#!/bin/sh
# appstreamcli validate --no-net --strict FILE, with one allowance: validators older than AppStream
# 1.0 (Debian 12 has 0.16) do not know the <developer> element that stores now ask for, and report
# it as an unknown tag. Any other finding, or that one from a newer validator, fails.
appstreamcli=$1 file=$2
output=$("$appstreamcli" validate --no-net --strict "$file" 2>&1) && { echo "$output"; exit 0; }
echo "$output"
major=$("$appstreamcli" --version | sed -n 's/^AppStream version: \([0-9]*\)\..*/\1/p')
others=$(echo "$output" | grep -E '^[EWI]: ' | grep -v ': unknown-tag developer$')
if [ "${major:-1}" -lt 1 ] && [ -z "$others" ]; then
  echo "(accepted: this validator predates <developer>)"
  exit 0
fi
exit 1

#!/usr/bin/env bash
# Fails when a C++ source of ours differs from what .clang-format says (clang-format from Debian).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "clang-format: every source file is formatted"

#!/usr/bin/env bash
# Builds Foldgrid and publishes the bundled sample table into DIR (default out/demo).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc 2>/dev/null || echo 4)"

out="${1:-out/demo}"
if build/foldgrid --help | grep -q '^  demo '; then
  build/foldgrid demo "$out"
else
  mkdir -p "$out"
  build/foldgrid info --icon "$out/icon.png"
  build/foldgrid new "$out/table.fgt"
  echo "demo: wrote $out/table.fgt and $out/icon.png"
fi

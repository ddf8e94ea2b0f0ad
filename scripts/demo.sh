#!/usr/bin/env bash
# Builds Foldgrid and publishes the bundled sample table into DIR (default out/demo).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc 2>/dev/null || echo 4)"

build/foldgrid demo "${1:-out/demo}"

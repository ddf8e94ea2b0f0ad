#!/usr/bin/env bash
# Builds Foldgrid and makes its Debian package in DIR (default out/package); prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc 2>/dev/null || echo 4)"

out=$(realpath -m "${1:-out/package}")
cpack --config build/CPackConfig.cmake -G DEB -B "$out" >/dev/null
rm -rf "$out/_CPack_Packages"
ls "$out"/foldgrid_*.deb

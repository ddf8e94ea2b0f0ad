#!/usr/bin/env bash
# Runs bench/browser_bench.mjs with the servers of the browser tests; by hand, never in CI.
# Usage: bench/browser_bench.sh [OPTIONS...]   (FOLDGRID_BUILD picks another build folder)
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
here=$repo/e2e
build=${FOLDGRID_BUILD:-$repo/build}

source "$here/servers/start.sh"

node "$repo/bench/browser_bench.mjs" "$@"

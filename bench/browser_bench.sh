#!/usr/bin/env bash
# Times large published tables in Chromium: local CSV, CSV (online) and MySQL, each in the form the
# host program writes beside its body-row form, and prints one table with the goals. By hand, never
# in CI; it starts the servers of the browser tests (e2e/servers/start.sh) and needs what they need.
#   bench/browser_bench.sh                      every case, median of 3, body rows given up after 60 s
#   bench/browser_bench.sh --only mysql --runs 5 --mysql-sizes 1000,1001,1000000
# FOLDGRID_BUILD picks another build folder; bench/browser_bench.mjs lists the options.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
here=$repo/e2e
build=${FOLDGRID_BUILD:-$repo/build}

source "$here/servers/start.sh"

node "$repo/bench/browser_bench.mjs" "$@"

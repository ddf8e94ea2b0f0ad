#!/usr/bin/env bash
# Times large published tables in Chromium: local CSV, CSV (online) and MySQL, each in the form the
# host program writes beside its body-row form, and a MySQL table on three Spider shards beside
# the same rows on one server; prints the tables with the goals. By hand, never in CI; it starts
# the servers of the browser tests (e2e/servers/start.sh) and needs what they need.
#   bench/browser_bench.sh                      every case, median of 3, body rows given up after 60 s
#   bench/browser_bench.sh --only mysql --runs 5 --mysql-sizes 1000,1001,1000000
#   bench/browser_bench.sh --only shards --shards-rows 10000000 --timeout 120
# FOLDGRID_BUILD picks another build folder; bench/browser_bench.mjs lists the options.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
here=$repo/e2e
build=${FOLDGRID_BUILD:-$repo/build}

# The shards case needs the Spider cluster, unless --only leaves it out.
only=shards
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case ${args[i]} in
    --only) only=${args[i + 1]:-} ;;
    --only=*) only=${args[i]#--only=} ;;
  esac
done
E2E_CLUSTERS=
if [[ ",$only," == *,shards,* ]]; then E2E_CLUSTERS=spider; fi

source "$here/servers/start.sh"

node "$repo/bench/browser_bench.mjs" "$@"

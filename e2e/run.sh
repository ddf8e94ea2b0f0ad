#!/usr/bin/env bash
# Browser tests of published pages. Starts every server the tests need on 127.0.0.1 with
# free ports, runs node's test runner over tests/, and stops the servers again.
# Usage: e2e/run.sh [TEST FILE...]   (FOLDGRID_BUILD picks another build folder)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/.." && pwd)
build=${FOLDGRID_BUILD:-$repo/build}

cd "$here"
if (($#)); then tests=("$@"); else tests=(tests/*.test.mjs); fi
# The database clusters that the chosen tests ask for, by calling Cluster('NAME').
E2E_CLUSTERS=$(grep -ho "Cluster('[a-z]*')" "${tests[@]}" | sed "s/Cluster('\(.*\)')/\1/" | sort -u | xargs || true)

source "$here/servers/start.sh"

# Each scenario file runs in its own node process with its own browser.
jobs=$(nproc 2>/dev/null || echo 2)
((jobs > 4)) && jobs=4
((jobs < 2)) && jobs=2
status=0
node --test --test-reporter=spec --test-concurrency="${E2E_JOBS:-$jobs}" "${tests[@]}" || status=$?
if ((status)); then
  echo "e2e: failed; server logs:" >&2
  tail -n 15 "$work"/logs/{mariadb,php,node-servers}.log >&2 || true
  if [ -n "$clusters" ]; then tail -n 15 "$work/logs/clusters.log" "$clusters"/*/*/mariadb.log >&2 || true; fi
fi
exit "$status"

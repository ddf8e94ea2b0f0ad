# Checks the tools, then starts every server the browser tests and the browser benchmark need, on
# 127.0.0.1 with free ports, exports where they listen, and stops them when the sourcing shell exits.
# Sourced by e2e/run.sh and bench/browser_bench.sh; expects $here (this e2e folder),
# $repo and $build, and in E2E_CLUSTERS the database clusters to start as well ("spider galera").

fail() { echo "e2e: $*" >&2; exit 2; }
[ -x "$build/foldgrid" ] || fail "no host program at $build/foldgrid: build the project first"
for tool in node npm php mariadbd mariadb-install-db mariadb chromium; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/setup.sh"
done

clusters_wanted=${E2E_CLUSTERS:-}
if [[ " $clusters_wanted " == *" spider "* ]]; then
  plugins=$(mariadbd --no-defaults --verbose --help 2>/dev/null | awk '$1 == "plugin-dir" { print $2 }')
  [ -f "$plugins/ha_spider.so" ] || fail "the Spider engine is missing (mariadb-plugin-spider): run scripts/setup.sh"
fi
if [[ " $clusters_wanted " == *" galera "* ]]; then
  [ -f /usr/lib/galera/libgalera_smm.so ] || fail "the replication provider is missing (galera-4): run scripts/setup.sh"
  command -v rsync >/dev/null || fail "rsync is missing: run scripts/setup.sh"
fi

node_major=$(node -p 'process.versions.node.split(".")[0]')
[ "$node_major" -ge 20 ] || fail "Node.js 20 or newer is needed for the browser tests (found $(node --version))"

# The lock file decides the version; a missing or different install is redone with npm ci.
want=$(cd "$here" && node -p "require('./package-lock.json').packages['node_modules/playwright-core'].version")
have=$(cd "$here" && node -p "require('./node_modules/playwright-core/package.json').version" 2>/dev/null || true)
if [ "$want" != "$have" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi

work=$(mktemp -d /tmp/foldgrid-e2e.XXXXXX)
clusters=
pids=()
# Each server runs in a process group of its own, so stopping the group also stops its workers.
serve() { setsid "$@" & pids+=($!); }
stop() {
  local pid
  for pid in "${pids[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work" ${clusters:+"$clusters"}
}
trap stop EXIT
trap 'exit 130' INT TERM

read -r port_mysql port_php port_static port_data port_ajax < <(node "$here/servers/free_ports.mjs" 5)

www=$work/www
mkdir -p "$www" "$work/db" "$work/logs"

# MariaDB in its own data folder; root logs in through the socket, the tests make their own users.
mariadb-install-db --no-defaults --datadir="$work/db" --user="$(id -un)" --skip-name-resolve --force \
  --auth-root-authentication-method=socket --auth-root-socket-user="$(id -un)" \
  --skip-test-db >"$work/logs/mariadb-install.log" 2>&1 \
  || { cat "$work/logs/mariadb-install.log" >&2; fail "mariadb-install-db failed"; }
serve mariadbd --no-defaults --datadir="$work/db" --socket="$work/mysql.sock" --skip-name-resolve \
  --port="$port_mysql" --bind-address=127.0.0.1 --user="$(id -un)" \
  --pid-file="$work/mysql.pid" --log-error="$work/logs/mariadb.log" \
  --skip-log-bin --innodb-buffer-pool-size=32M >"$work/logs/mariadb.out" 2>&1

# PHP's built-in server for MySQL pages (they name the database server as 127.0.0.1:PORT).
serve env PHP_CLI_SERVER_WORKERS=4 php -d display_errors=stderr \
  -S "127.0.0.1:$port_php" -t "$www" >"$work/logs/php.log" 2>&1

serve node "$here/servers/main.mjs" --root "$www" --static "$port_static" --data "$port_data" \
  --ajax "$port_ajax" >"$work/logs/node-servers.log" 2>&1

# The clusters start in the background, while the tests that do not need them run; a test
# that does waits for its cluster (e2e/lib/clusters.mjs). Their folder is outside $work, which
# only root may enter: under root the replication nodes run as the mysql account.
if [ -n "$clusters_wanted" ]; then
  clusters=$(mktemp -d /tmp/foldgrid-clusters.XXXXXX)
  chmod 711 "$clusters"
  serve node "$here/servers/clusters.mjs" --dir "$clusters" --start "${clusters_wanted// /,}" \
    >"$work/logs/clusters.log" 2>&1
fi

node "$here/servers/wait_ports.mjs" "$port_mysql" "$port_php" "$port_static" "$port_data" "$port_ajax" \
  || { tail -n 20 "$work"/logs/*.log >&2; fail "a test server did not start"; }

export FOLDGRID="$build/foldgrid" FOLDGRID_REPO="$repo" E2E_WWW="$www" E2E_WORK="$work" \
  E2E_MYSQL_PORT="$port_mysql" E2E_MYSQL_SOCKET="$work/mysql.sock" E2E_PHP_PORT="$port_php" \
  E2E_STATIC_PORT="$port_static" E2E_DATA_PORT="$port_data" E2E_AJAX_PORT="$port_ajax" \
  E2E_CHROMIUM="$(command -v chromium)" E2E_CLUSTERS="$clusters_wanted" E2E_CLUSTERS_DIR="$clusters"

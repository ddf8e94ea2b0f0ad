#!/usr/bin/env bash
# Times a published MySQL page of 1,000,000 rows in Chromium: the first page, page changes,
# ordering by a column without an index, and searches. Starts its own MariaDB (own data
# folder, the server's default buffer pool) and PHP's built-in server on 127.0.0.1, fills
# the table, publishes it with the host program, prints the figures and stops everything.
# Usage: bench/mysql_page_bench.sh [ROWS]   (FOLDGRID_BUILD: another build folder; RUNS: page loads, default 5)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/.." && pwd)
build=${FOLDGRID_BUILD:-$repo/build}
rows=${1:-1000000}

fail() { echo "bench: $*" >&2; exit 2; }
[ -x "$build/foldgrid" ] || fail "no host program at $build/foldgrid: build the project first"
[ -d "$repo/e2e/node_modules/playwright-core" ] || fail "playwright-core is missing: run the browser tests once (e2e/run.sh)"
[[ $rows =~ ^[0-9]+$ ]] || fail "ROWS must be a number"

work=$(mktemp -d /tmp/foldgrid-bench.XXXXXX)
pids=()
serve() { setsid "$@" & pids+=($!); }
stop() {
  local pid
  for pid in "${pids[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

read -r port_mysql port_php < <(node "$repo/e2e/servers/free_ports.mjs" 2)
mkdir -p "$work/db" "$work/www"
mariadb-install-db --no-defaults --datadir="$work/db" --user="$(id -un)" --skip-name-resolve --force \
  --auth-root-authentication-method=socket --auth-root-socket-user="$(id -un)" --skip-test-db \
  >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "mariadb-install-db failed"; }
serve mariadbd --no-defaults --datadir="$work/db" --socket="$work/mysql.sock" --skip-name-resolve \
  --port="$port_mysql" --bind-address=127.0.0.1 --user="$(id -un)" --pid-file="$work/mysql.pid" \
  --log-error="$work/mariadb.log" --skip-log-bin >"$work/mariadb.out" 2>&1
serve env PHP_CLI_SERVER_WORKERS=4 php -S "127.0.0.1:$port_php" -t "$work/www" >"$work/php.log" 2>&1
node "$repo/e2e/servers/wait_ports.mjs" "$port_mysql" "$port_php" || fail "a server did not start"

echo "filling $rows rows ..."
start=$(date +%s%N)
mariadb --no-defaults --default-character-set=utf8mb4 --socket="$work/mysql.sock" -u root <<SQL
CREATE DATABASE fg_bench CHARACTER SET utf8mb4;
USE fg_bench;
CREATE TABLE orders (id INT NOT NULL PRIMARY KEY, customer VARCHAR(80) NOT NULL, city VARCHAR(60),
  note VARCHAR(160)) CHARACTER SET utf8mb4;
INSERT INTO orders
SELECT seq,
  CONCAT(ELT(1 + seq % 8, 'Ada', 'Björk', 'Chidi', 'Dấu', 'Émile', '東京 Taro', 'Zoë', 'Olaf'), ' ', seq),
  IF(seq % 50 = 0, NULL, ELT(1 + seq % 7, 'Łódź', 'Reykjavík', 'Lagos', 'Hà Nội', 'Paris', 'Lima', 'Oslo')),
  CONCAT('order ', MD5(seq), IF(seq % 1000 = 7, ' rare', ''))
FROM seq_1_to_$rows;
CREATE USER 'fg_bench'@'127.0.0.1' IDENTIFIED BY 'bench-pass';
GRANT SELECT ON fg_bench.* TO 'fg_bench'@'127.0.0.1';
SQL
echo "filled in $(( ($(date +%s%N) - start) / 1000000 )) ms"

"$build/foldgrid" new "$work/orders.fgt" m_nDataSource=2 "m_strMySqlServer=127.0.0.1:$port_mysql" \
  m_strMySqlUser=fg_bench m_strMySqlPassword=bench-pass m_strMySqlDatabase=fg_bench m_strMySqlTable=orders \
  m_bDetectUrls=1 m_arrColumns= 'm_arrColumns+=Id|num|true|true|true|1' 'm_arrColumns+=Customer|string|true|true|true|2' \
  'm_arrColumns+=City|string|true|true|true|3' 'm_arrColumns+=Note|string|true|true|true|4' >/dev/null
"$build/foldgrid" publish "$work/orders.fgt" "$work/www/orders" --id grid1 >/dev/null

node "$here/mysql_page_bench.mjs" "http://127.0.0.1:$port_php/orders/index.php" "${RUNS:-5}"

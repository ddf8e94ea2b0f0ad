// The order table of the shards case, twice: on the one server, and split by id over the Spider
// cluster's three backends with the head in front (e2e/lib/spider.mjs). Filled on the servers
// themselves from sequence tables, each backend with its own third and the one server in
// ranges side by side, so that ten million rows take seconds, not minutes.
import { RunSql, RunSqlAside, SqlText } from '../../e2e/lib/mysql.mjs';
import { ShardedTableSql } from '../../e2e/lib/spider.mjs';
import { FillOrdersSql, OrdersTable, kOrdersDefinition } from './orders_database.mjs';

export const kShardsDatabase = 'fg_bench_shards';
export const kShardsUser = 'fg_bench_shards';
export const kShardsPassword = 'shards-pass';

// The same memory on both sides: the one server gets what the three backends get together, and
// either holds its rows in memory. The redo log is made large enough for loading them at speed.
const kOneServerPoolBytes = 1536 * 1024 * 1024;
const kBackendPoolBytes = kOneServerPoolBytes / 3;
const kLoadParts = 4;

const MemorySql = (poolBytes) => `
  SET GLOBAL innodb_buffer_pool_size = ${poolBytes};
  SET GLOBAL innodb_log_file_size = ${Math.max(poolBytes, 512 * 1024 * 1024)};`;

function DatabaseSql(tables) {
  return `
    DROP DATABASE IF EXISTS ${kShardsDatabase};
    CREATE DATABASE ${kShardsDatabase} CHARACTER SET utf8mb4;
    USE ${kShardsDatabase};
    ${tables}`;
}

const UserSql = () => `
  CREATE OR REPLACE USER ${SqlText(kShardsUser)}@'127.0.0.1' IDENTIFIED BY ${SqlText(kShardsPassword)};
  GRANT SELECT ON ${kShardsDatabase}.* TO ${SqlText(kShardsUser)}@'127.0.0.1';`;

// The first sequence number from 1 on whose order id (10247 + seq) falls to partition `shard`.
const FirstOfShard = (shard, shards) => 1 + ((((shard - 10248) % shards) + shards) % shards);

export async function CreateShardedOrders(spider, count) {
  const table = OrdersTable(count);
  const definition = `CREATE TABLE ${table} ${kOrdersDefinition};`;
  RunSql(MemorySql(kOneServerPoolBytes) + DatabaseSql(definition) + UserSql());
  const shards = spider.backends.length;
  await Promise.all(spider.backends.map((backend) => RunSqlAside(MemorySql(kBackendPoolBytes) + DatabaseSql(definition), backend.socket)));
  RunSql(DatabaseSql(ShardedTableSql({ name: table, definition: kOrdersDefinition }, spider.backends)) + UserSql(), spider.head.socket);

  const part = Math.ceil(count / kLoadParts);
  const oneServerParts = Array.from({ length: kLoadParts }, (_, i) => [i * part + 1, Math.min(count, (i + 1) * part)])
    .map(([from, to]) => RunSqlAside(`USE ${kShardsDatabase};${FillOrdersSql(count, { table, from: `seq_${from}_to_${to}` })}`));
  const shardParts = spider.backends.map((backend, shard) => RunSqlAside(`USE ${kShardsDatabase};` +
    FillOrdersSql(count, { table, from: `seq_${FirstOfShard(shard, shards)}_to_${count}_step_${shards}` }), backend.socket));
  await Promise.all([...oneServerParts, ...shardParts]);
}

// The rows as the one server and the head count them, and as each backend holds them.
export function CountShardedOrders(spider, count) {
  const sql = `SELECT COUNT(*) FROM ${kShardsDatabase}.${OrdersTable(count)};`;
  const Count = (socket) => Number(RunSql(sql, socket).split('\n')[1]);
  return { one: Count(undefined), head: Count(spider.head.socket), backends: spider.backends.map(({ socket }) => Count(socket)) };
}

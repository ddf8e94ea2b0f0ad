// Sharded tables on the Spider cluster: each table is made on every backend and, on the head,
// as a Spider table split by HASH(id) into one partition per backend. Rows go in through the
// head, which sends each to its shard.
import { CreateReadOnlyDatabase, RunSql } from './mysql.mjs';

export function ShardedTableSql({ name, definition }, backends) {
  const partitions = backends.map(({ server }, i) => `PARTITION pt${i} COMMENT='srv "${server}"'`).join(', ');
  return `CREATE TABLE ${name} ${definition} ENGINE=SPIDER COMMENT='wrapper "mysql", table "${name}"'\n` +
    `  PARTITION BY HASH(id) (${partitions});`;
}

// The database and its tables ({ name, definition, rows }, as e2e/lib/mysql.mjs's TableSql
// takes them) on every backend and on the head; the user may read them on the head.
export function CreateShardedDatabase(spider, { database, user, password, tables }) {
  for (const backend of spider.backends) {
    RunSql(`
      DROP DATABASE IF EXISTS \`${database}\`;
      CREATE DATABASE \`${database}\` CHARACTER SET utf8mb4;
      USE \`${database}\`;
      ${tables.map(({ name, definition }) => `CREATE TABLE ${name} ${definition};`).join('\n')}`, backend.socket);
  }
  CreateReadOnlyDatabase({
    database, user, password, socket: spider.head.socket,
    tables: tables.map((table) => `${ShardedTableSql(table, spider.backends)}\n${table.rows}`).join('\n'),
  });
}

// How many rows of the table each backend holds.
export function ShardCounts(spider, database, table) {
  return spider.backends.map((backend) => Number(RunSql(`SELECT COUNT(*) FROM \`${database}\`.${table};`, backend.socket).split('\n')[1]));
}

// How many rows each backend has sent to its clients (the head among them) since it started.
export function RowsSent(spider) {
  return spider.backends.map((backend) => Number(RunSql("SHOW GLOBAL STATUS LIKE 'Rows_sent';", backend.socket).trim().split(/\s+/).pop()));
}

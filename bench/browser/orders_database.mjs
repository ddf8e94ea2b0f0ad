// Order tables in the test database server, filled on the server itself from a generated
// sequence, so that a million rows take seconds.
import { RunSql, SqlText } from '../../e2e/lib/mysql.mjs';
import { kCities, kFirst, kLast, kProducts } from './orders.mjs';

export const kDatabase = 'fg_bench';
export const kUser = 'fg_bench';
export const kPassword = 'bench-pass';

const List = (values) => values.map((value) => SqlText(String(value))).join(', ');

// How many rows each table holds, as the server counts them.
export function CountOrderRows(counts) {
  const sql = counts.map((count) => `SELECT COUNT(*) FROM ${kDatabase}.${OrdersTable(count)};`).join('\n');
  return RunSql(sql).split('\n').filter((line) => /^\d+$/.test(line)).map(Number);
}

export function OrdersTable(count) {
  return `orders_${count}`;
}

// MariaDB's own default: the browser tests start the server with a quarter of it, and a
// million rows do not fit there, so that every count would read them from outside it.
const kBufferPoolBytes = 128 * 1024 * 1024;

// The columns of an order table.
export const kOrdersDefinition = '(id INT PRIMARY KEY, customer VARCHAR(60), city VARCHAR(40), ordered DATE, ' +
  'product VARCHAR(40), qty INT, amount VARCHAR(20), details VARCHAR(80)) CHARACTER SET utf8mb4';

// Fills the order table of count rows with the rows of the sequence numbers that the sequence
// table `from` gives (the rows of all of them by default; a shard takes every third).
export function FillOrdersSql(count, { table = OrdersTable(count), from = `seq_1_to_${count}` } = {}) {
  const pick = (values, expression) => `ELT(1 + (${expression}) % ${values.length}, ${List(values)})`;
  const quantity = '(1 + (seq * 5) % 6)';
  return `
    INSERT INTO ${table}
      SELECT 10247 + seq,
             CONCAT(${pick(kFirst, 'seq * 7')}, ' ', ${pick(kLast, 'seq * 11')}),
             ${pick(kCities, 'seq * 3')},
             DATE_ADD('2023-01-02', INTERVAL (seq * 365) DIV ${count} DAY),
             ${pick(kProducts.map(([name]) => name), 'seq')},
             ${quantity},
             CONCAT('$', FORMAT(${pick(kProducts.map(([, price]) => price), 'seq')} * ${quantity}, 2)),
             CONCAT('https://shop.example.com/orders/', 10247 + seq)
      FROM ${from};`;
}

// Creates the database, its reading user and one order table per count.
export function CreateOrderTables(counts) {
  const tables = counts.map((count) => `
      CREATE TABLE ${kDatabase}.${OrdersTable(count)} ${kOrdersDefinition};
      ${FillOrdersSql(count, { table: `${kDatabase}.${OrdersTable(count)}` })}`);
  RunSql(`
    SET GLOBAL innodb_buffer_pool_size = ${kBufferPoolBytes};
    DROP DATABASE IF EXISTS ${kDatabase};
    CREATE DATABASE ${kDatabase} CHARACTER SET utf8mb4;
    USE ${kDatabase};
    ${tables.join('\n')}
    CREATE OR REPLACE USER ${SqlText(kUser)}@'127.0.0.1' IDENTIFIED BY ${SqlText(kPassword)};
    GRANT SELECT ON ${kDatabase}.* TO ${SqlText(kUser)}@'127.0.0.1';
  `);
}

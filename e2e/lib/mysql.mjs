// Runs SQL as the test server's administrator, through its socket; texts go in as UTF-8
// whatever the locale, four-byte characters included.
import { execFileSync } from 'node:child_process';
import { env } from './env.mjs';

export function RunSql(sql) {
  return execFileSync('mariadb', ['--no-defaults', '--default-character-set=utf8mb4', `--socket=${env.mysqlSocket}`, '-u', 'root', '--batch'], {
    input: sql,
    encoding: 'utf8',
  });
}

// A quoted SQL string literal.
export function SqlText(text) {
  return `'${text.replace(/\\/g, '\\\\').replace(/'/g, "''")}'`;
}

// A new database made of the given tables, which the user may only read, from the address
// the published pages connect from.
export function CreateReadOnlyDatabase({ database, user, password, tables }) {
  RunSql(`
    DROP DATABASE IF EXISTS \`${database}\`;
    CREATE DATABASE \`${database}\` CHARACTER SET utf8mb4;
    USE \`${database}\`;
    ${tables}
    CREATE OR REPLACE USER ${SqlText(user)}@'127.0.0.1' IDENTIFIED BY ${SqlText(password)};
    GRANT SELECT ON \`${database}\`.* TO ${SqlText(user)}@'127.0.0.1';
  `);
}

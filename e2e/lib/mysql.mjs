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

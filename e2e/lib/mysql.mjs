// Runs SQL as a test server's administrator, through its socket (by default the one server's);
// texts go in as UTF-8 whatever the locale, four-byte characters included.
import { execFile, execFileSync } from 'node:child_process';
import { env } from './env.mjs';

const ClientArgs = (socket) => ['--no-defaults', '--default-character-set=utf8mb4', `--socket=${socket}`, '-u', 'root', '--batch'];

export function RunSql(sql, socket = env.mysqlSocket) {
  return execFileSync('mariadb', ClientArgs(socket), {
    input: sql,
    encoding: 'utf8',
  });
}

// The same, without waiting: resolves to what the client printed, so that several servers work
// side by side.
export function RunSqlAside(sql, socket = env.mysqlSocket) {
  return new Promise((resolve, reject) => {
    const child = execFile('mariadb', ClientArgs(socket), { encoding: 'utf8' },
      (error, stdout, stderr) => (error ? reject(new Error(`${socket}: ${stderr || error.message}`)) : resolve(stdout)));
    child.stdin.end(sql);
  });
}

// A quoted SQL string literal.
export function SqlText(text) {
  return `'${text.replace(/\\/g, '\\\\').replace(/'/g, "''")}'`;
}

// The statement that puts these rows (arrays of numbers, texts and nulls) into the table.
export function InsertSql(table, rows) {
  const Value = (v) => (v === null ? 'NULL' : typeof v === 'number' ? String(v) : SqlText(v));
  return `INSERT INTO ${table} VALUES ${rows.map((row) => `(${row.map(Value).join(', ')})`).join(',\n')};`;
}

// A table's statements: { name, definition: '(columns) options', rows: 'INSERT ...;' }.
export function TableSql({ name, definition, rows }) {
  return `CREATE TABLE ${name} ${definition};\n${rows}`;
}

// A new database made of the given tables, which the user may only read, from the address
// the published pages connect from.
export function CreateReadOnlyDatabase({ database, user, password, tables, socket }) {
  RunSql(`
    DROP DATABASE IF EXISTS \`${database}\`;
    CREATE DATABASE \`${database}\` CHARACTER SET utf8mb4;
    USE \`${database}\`;
    ${tables}
    CREATE OR REPLACE USER ${SqlText(user)}@'127.0.0.1' IDENTIFIED BY ${SqlText(password)};
    GRANT SELECT ON \`${database}\`.* TO ${SqlText(user)}@'127.0.0.1';
  `, socket);
}

// The settings of a table that reads TABLE as the user, from the one server or another.
export function MySqlSettings({ user, password, database, table, server = `127.0.0.1:${env.mysqlPort}` }) {
  return {
    m_nDataSource: 2, m_strMySqlServer: server, m_strMySqlUser: user,
    m_strMySqlPassword: password, m_strMySqlDatabase: database, m_strMySqlTable: table,
  };
}

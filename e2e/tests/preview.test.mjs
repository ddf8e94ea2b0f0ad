// foldgrid preview: publishes into a temporary folder, serves it on 127.0.0.1, stops on Ctrl-C.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { env } from '../lib/env.mjs';
import { LocalFile, NewTable, kTableId } from '../lib/foldgrid.mjs';
import { RunSql, SqlText } from '../lib/mysql.mjs';
import { Csv, Rows } from '../lib/table.mjs';

const kRows = [['Kiwi', 'green'], ['Plum', 'purple']];
const kDatabase = 'fg_preview';
const kPassword = 'preview-pass';

function FirstLine(stream) {
  return new Promise((resolve, reject) => {
    const lines = readline.createInterface({ input: stream });
    lines.once('line', (line) => { lines.close(); resolve(line); });
    stream.once('end', () => reject(new Error('the stream ended before a line')));
  });
}

// Starts a preview and returns its address and folder, and how to stop it as a terminal's Ctrl-C would.
async function StartPreview(tableFile) {
  const child = spawn(env.foldgrid, ['preview', tableFile, '--id', kTableId], { stdio: ['ignore', 'pipe', 'pipe'] });
  const exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })));
  const [address, note] = await Promise.all([FirstLine(child.stdout), FirstLine(child.stderr)]);
  const folder = note.match(/^foldgrid: serving (.+); press Ctrl-C to stop$/)?.[1];
  assert.ok(folder, `unexpected note: ${note}`);
  return {
    address,
    folder,
    async Interrupt() {
      child.kill('SIGINT');
      return exited;
    },
  };
}

async function Refused(address) {
  try {
    await fetch(address);
    return false;
  } catch {
    return true;
  }
}

const kCases = [
  {
    name: 'a plain page',
    page: 'index.html',
    settings: () => ({
      m_nDataSource: 0,
      m_strFileName: LocalFile('preview.csv', Csv(kRows)),
      m_arrColumns: ['Fruit|string|true|true|true|', 'Colour|string|true|true|true|'],
    }),
  },
  {
    name: 'a MySQL page run by PHP',
    page: 'index.php',
    settings: () => ({
      m_nDataSource: 2,
      m_strMySqlServer: `127.0.0.1:${env.mysqlPort}`,
      m_strMySqlUser: 'fg_preview',
      m_strMySqlPassword: kPassword,
      m_strMySqlDatabase: kDatabase,
      m_strMySqlTable: 'fruit',
      m_arrColumns: ['Fruit|string|true|true|true|', 'Colour|string|true|true|true|'],
    }),
  },
];

const PreviewFolders = () => fs.readdirSync(os.tmpdir()).filter((name) => name.startsWith('foldgrid-preview-'));

describe('foldgrid preview', () => {
  let browser;
  before(async () => {
    browser = await LaunchBrowser();
    RunSql(`
      DROP DATABASE IF EXISTS ${kDatabase};
      CREATE DATABASE ${kDatabase} CHARACTER SET utf8mb4;
      CREATE TABLE ${kDatabase}.fruit (name VARCHAR(40), colour VARCHAR(40));
      INSERT INTO ${kDatabase}.fruit VALUES ${kRows.map((row) => `(${row.map(SqlText).join(', ')})`).join(', ')};
      CREATE OR REPLACE USER 'fg_preview'@'127.0.0.1' IDENTIFIED BY ${SqlText(kPassword)};
      GRANT SELECT ON ${kDatabase}.* TO 'fg_preview'@'127.0.0.1';
    `);
  });
  after(() => browser.close());

  for (const { name, page: pageName, settings } of kCases) {
    test(`${name}: served until Ctrl-C, then the folder is gone`, async () => {
      const preview = await StartPreview(NewTable(`preview-${pageName}`, settings()));
      try {
        assert.match(preview.address, new RegExp(`^http://127\\.0\\.0\\.1:\\d+/${pageName.replace('.', '\\.')}$`));
        assert.ok(fs.existsSync(path.join(preview.folder, pageName)));
        const session = await browser.NewSession();
        const page = await session.Open(preview.address);
        assert.deepEqual(await Rows(page), kRows);
        session.AssertClean();
        await session.close();
      } finally {
        assert.deepEqual(await preview.Interrupt(), { code: 0, signal: null });
      }
      assert.equal(fs.existsSync(preview.folder), false, 'the temporary folder is left behind');
      assert.ok(await Refused(preview.address), 'the server still answers');
    });
  }

  test('bad input is refused with one line and status 2, leaving no folder behind', () => {
    const table = NewTable('preview-refused', kCases[0].settings());
    const cases = [
      { args: [], message: /needs one table FILE/ },
      { args: [path.join(env.work, 'no-such-table.fgt')], message: /no-such-table\.fgt/ },
      { args: [table, '--port', '0'], message: /--port needs a number from 1 to 65535/ },
      { args: [table, '--port'], message: /--port needs a value/ },
      { args: [table, '--id', 'not an id'], message: /--id/ },
      { args: [table, '--colour', 'red'], message: /unknown option --colour/ },
    ];
    const before = PreviewFolders();
    for (const { args, message } of cases) {
      const result = spawnSync(env.foldgrid, ['preview', ...args], { encoding: 'utf8', timeout: 10_000 });
      assert.equal(result.status, 2, args.join(' '));
      assert.equal(result.stdout, '', args.join(' '));
      assert.match(result.stderr, /^foldgrid: [^\n]+\n$/, args.join(' '));
      assert.match(result.stderr, message, args.join(' '));
    }
    assert.deepEqual(PreviewFolders(), before);
  });
});

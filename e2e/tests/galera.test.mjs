// MySQL (online) on a three-node replication cluster: a page served against any node shows
// what was written through another, in the rows it carries and in its server-side answers.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { Cluster } from '../lib/clusters.mjs';
import { Eventually } from '../lib/eventually.mjs';
import { PublishTable } from '../lib/foldgrid.mjs';
import { CreateReadOnlyDatabase, RunSql } from '../lib/mysql.mjs';
import { VariantRequests } from '../lib/mysql_checks.mjs';
import { CreateItems, kItems, kItemsConnection, kItemsCount } from '../lib/mysql_fixture.mjs';
import { Answer, DrawQuery, PhpLog, PhpProblems } from '../lib/mysql_protocol.mjs';
import { Rows } from '../lib/table.mjs';
import { FreePorts } from '../servers/ports.mjs';

const kNotes = { database: 'fg_galera_notes', user: 'fg_galera_reader', password: 'galera-pass' };
// The one server's copy of the items, to compare the nodes' answers with.
const kOneItems = { database: 'fg_galera_items', user: 'fg_galera_items' };

const Folder = (name) => `galera-${name}`;
const Server = (node) => `127.0.0.1:${node.port}`;

describe('MySQL (online) on a three-node replication cluster', () => {
  let galera;
  let browser;
  before(async () => {
    galera = await Cluster('galera');
    const [first] = galera.nodes;
    CreateReadOnlyDatabase({
      ...kNotes, socket: first.socket, tables: `
        CREATE TABLE notes (id INT PRIMARY KEY, note VARCHAR(40)) CHARACTER SET utf8mb4;
        INSERT INTO notes VALUES (1, 'written first');`,
    });
    CreateItems({ socket: first.socket });
    CreateItems(kOneItems);
    browser = await LaunchBrowser();
  });
  after(() => browser?.close());

  test('a row written through node 1 is in the page served against node 2', async () => {
    const [first, second] = galera.nodes;
    const url = PublishTable(Folder('notes'), {
      m_nDataSource: 2, m_strMySqlServer: Server(second), m_strMySqlUser: kNotes.user, m_strMySqlPassword: kNotes.password,
      m_strMySqlDatabase: kNotes.database, m_strMySqlTable: 'notes', m_arrColumns: ['Id|num|true|true|true|', 'Note|string|true|true|true|'],
    });
    RunSql(`INSERT INTO ${kNotes.database}.notes VALUES (2, 'written through node 1 😀');`, first.socket);
    const session = await browser.NewSession();
    await Eventually(async () => {
      const page = await session.Open(url);
      assert.deepEqual(await Rows(page), [['1', 'written first'], ['2', 'written through node 1 😀']]);
    });
    session.AssertClean();
    await session.close();
  });

  test('the server-side answers from node 2 count and find a row written through node 1', async () => {
    const [first, second] = galera.nodes;
    const url = PublishTable(Folder('items-written'), { ...kItemsConnection, m_strMySqlServer: Server(second) });
    const Fresh = () => Answer(url, DrawQuery({ search: 'fresh', columns: 5 }));
    assert.deepEqual((await Fresh()).recordsFiltered, 0);
    RunSql("INSERT INTO fg_items.items VALUES (5000, 'fresh from node 1', 'Oslo', '', 1);", first.socket);
    await Eventually(async () => {
      const answer = await Fresh();
      assert.deepEqual([answer.recordsTotal, answer.recordsFiltered, answer.data], [kItemsCount + 1, 1, [['5000', 'fresh from node 1', 'Oslo', '', '1']]]);
    });
    RunSql('DELETE FROM fg_items.items WHERE id = 5000;', first.socket);
  });

  test('every node answers the page\'s requests as one server does', async () => {
    const one = PublishTable(Folder('items-one'), { ...kItemsConnection, m_strMySqlDatabase: kOneItems.database, m_strMySqlUser: kOneItems.user });
    for (const [i, node] of galera.nodes.entries()) {
      const url = PublishTable(Folder(`items-node${i + 1}`), { ...kItemsConnection, m_strMySqlServer: Server(node) });
      for (const request of VariantRequests(kItems)) {
        const query = DrawQuery({ ...request, columns: 5 });
        await Eventually(async () => assert.deepEqual(await Answer(url, query), await Answer(one, query), `node ${i + 1}: ${query}`));
      }
    }
    assert.deepEqual(['notes', 'items-written', 'items-one', 'items-node1', 'items-node2', 'items-node3']
      .flatMap((name) => PhpProblems(Folder(name))), []);
  });

  // The server setting may name several servers, comma-separated, in order: the page tries the
  // next one when a connection fails.
  test('when no server named answers, the table is empty and each failure is logged', async () => {
    const dead = (await FreePorts(2)).map((port) => `127.0.0.1:${port}`);
    const url = PublishTable(Folder('none-answers'), { ...kItemsConnection, m_strMySqlServer: dead.join(',') });
    assert.deepEqual(await Answer(url, DrawQuery({ draw: 2 })), { draw: 2, recordsTotal: 0, recordsFiltered: 0, data: [] });
    for (const server of dead) {
      await Eventually(() => assert.ok(PhpLog().some((line) => line.includes('Foldgrid table grid1: ') && line.includes(server)), server),
        { timeout: 3000 });
    }
  });

  // Last: it stops node 3 for good.
  test('with the first node named stopped, the page answers from the next', async () => {
    const [, second, third] = galera.nodes;
    const settings = { ...kItemsConnection, m_strMySqlServer: `${Server(third)},${Server(second)}` };
    const url = PublishTable(Folder('failover'), settings);
    const small = PublishTable(Folder('failover-small'), { ...settings, m_strMySqlFilter: 'id <= 3' });
    RunSql('SHUTDOWN;', third.socket);
    // A stopped server removes its socket.
    await Eventually(() => assert.ok(!fs.existsSync(third.socket)), { timeout: 60_000 });
    const answer = await Answer(url, DrawQuery({ columns: 5 }));
    assert.deepEqual([answer.recordsTotal, answer.data.length], [kItemsCount, 10]);
    const session = await browser.NewSession();
    const page = await session.Open(small);
    assert.deepEqual((await Rows(page)).map((row) => row[0]), ['1', '2', '3']);
    session.AssertClean();
    await session.close();
  });
});

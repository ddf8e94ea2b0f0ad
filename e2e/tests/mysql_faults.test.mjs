// MySQL (online) at every size: four-byte characters, non-ASCII names, failures that
// reach the server's log and not the visitor, and the link rule of the cells.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { Eventually } from '../lib/eventually.mjs';
import { PublishTable } from '../lib/foldgrid.mjs';
import { CreateReadOnlyDatabase } from '../lib/mysql.mjs';
import { CellHtml, CreateItems, kItems, kItemsConnection } from '../lib/mysql_fixture.mjs';
import { Answer, DrawQuery, PhpLog, PhpProblems } from '../lib/mysql_protocol.mjs';
import { Rows, kTable } from '../lib/table.mjs';

const kTarget = "_blank' onclick='window.pwned=1";
const kEmpty = 'Nothing to show here';

const kNamedDatabase = 'fg_dätä_ø';
const kNamedUser = 'Zoë_ünïcode';
const kNamedPassword = 'pässwörd ✓';

function CreateNamed() {
  CreateReadOnlyDatabase({
    database: kNamedDatabase, user: kNamedUser, password: kNamedPassword, tables: `
      CREATE TABLE small (id INT PRIMARY KEY, label VARCHAR(40)) CHARACTER SET utf8mb4;
      INSERT INTO small VALUES (1, 'ünï 😀'), (2, 'two');
      CREATE TABLE large (id INT PRIMARY KEY, label VARCHAR(40)) CHARACTER SET utf8mb4;
      INSERT INTO large SELECT seq, CONCAT('row ', seq) FROM seq_1_to_1001;`,
  });
}

const Folder = (name) => `mysql-faults-${name.replace(/\W+/g, '-')}`;
const Publish = (name, settings) => PublishTable(Folder(name), { ...kItemsConnection, ...settings });

// The body rows exactly as the page's row loop writes them.
const BodyHtml = (rows, target) => rows.map((row) =>
  `   <tr>\n${row.map((cell) => `      <td>${CellHtml(cell, target)}</td>\n`).join('')}   </tr>\n`).join('');

describe('MySQL (online) at every size', () => {
  let browser;
  before(async () => {
    CreateItems();
    CreateNamed();
    browser = await LaunchBrowser();
  });
  after(() => browser.close());

  test('a small table is written into the page, four-byte characters, NULL cells and links as stored', async () => {
    const url = Publish('small', { m_strMySqlFilter: 'id <= 30', m_bDetectUrls: 1, m_strUrlTarget: kTarget, m_nPageLength: 50 });
    const html = await (await fetch(url)).text();
    assert.match(html, /<table [^>]*id="grid1" width="100%">\r\n/);
    assert.equal(html.slice(html.indexOf('<tbody>\r\n') + 9, html.indexOf('</tbody>')),
      BodyHtml(kItems.slice(0, 30), kTarget));

    const session = await browser.NewSession();
    const page = await session.Open(url);
    const rows = await Rows(page);
    assert.deepEqual(rows.find((row) => row[0] === '18'), ['18', '😀 smile', 'Perth', '', '4']);
    assert.deepEqual(rows.find((row) => row[0] === '10'), ['10', 'a-b', '', 'https://example.test/10', '3']);
    assert.equal(await page.evaluate(() => window.pwned), undefined);
    session.AssertClean();
    await session.close();
  });

  test('a large table answers with four-byte characters and NULL cells as stored', async () => {
    const url = Publish('large', {});
    const answer = await Answer(url, DrawQuery({ search: '😀' }));
    assert.deepEqual(answer.data, [['18', '😀 smile', 'Perth', '', '4']]);
    assert.deepEqual((await Answer(url, DrawQuery({ start: 9, length: 1 }))).data, [['10', 'a-b', '', 'https://example.test/10', '3']]);
  });

  test('a user and a database with non-ASCII names connect, small table and large', async () => {
    const named = {
      m_strMySqlUser: kNamedUser, m_strMySqlPassword: kNamedPassword, m_strMySqlDatabase: kNamedDatabase,
      m_arrColumns: ['Id|num|true|true|true|', 'Label|string|true|true|true|'],
    };
    const session = await browser.NewSession();
    const page = await session.Open(Publish('named-small', { ...named, m_strMySqlTable: 'small' }));
    assert.deepEqual(await Rows(page), [['1', 'ünï 😀'], ['2', 'two']]);
    session.AssertClean();
    await session.close();

    const url = Publish('named-large', { ...named, m_strMySqlTable: 'large' });
    assert.match(await (await fetch(url)).text(), /data-server-side="true"/);
    const answer = await Answer(url, DrawQuery({ start: 1000 }));
    assert.deepEqual([answer.recordsTotal, answer.data], [1001, [['1001', 'row 1001']]]);
  });

  const kFailures = [
    { name: 'a wrong password', settings: { m_strMySqlPassword: 'not-the-password' }, logged: `Access denied for user '${kItemsConnection.m_strMySqlUser}'` },
    { name: 'an unknown database', settings: { m_strMySqlDatabase: 'fg_no_such_database' }, logged: "to database 'fg_no_such_database'" },
    { name: 'an unknown table', settings: { m_strMySqlTable: 'no_such_items' }, logged: "Table 'fg_items.no_such_items' doesn't exist" },
    { name: 'a broken custom SQL', settings: { m_strCustomSql: 'SELECT id FROM items WHERE' }, logged: 'You have an error in your SQL syntax' },
  ];
  for (const { name, settings, logged } of kFailures) {
    test(`${name}: the table shows its empty text and the server's log says why`, async () => {
      const url = Publish(name, { ...settings, m_strLangEmptyTable: kEmpty });
      const response = await fetch(url);
      const html = await response.text();
      assert.equal(response.status, 200);
      assert.match(html, /<tbody>\r\n<\/tbody>\r\n<\/table>\r\n<\/div>[\s\S]*<\/html>\r\n$/);
      assert.doesNotMatch(html, /Stack trace|Fatal|Warning|\.php|mysqli|not-the-password/);

      const session = await browser.NewSession();
      const page = await session.Open(url);
      assert.equal(await page.textContent(`${kTable} tbody td.dataTables_empty`), kEmpty);
      session.AssertClean();
      await session.close();

      const answer = await Answer(url, DrawQuery({ draw: 4 }));
      assert.deepEqual(answer, { draw: 4, recordsTotal: 0, recordsFiltered: 0, data: [] });
      await Eventually(() => assert.ok(PhpLog().some((line) => line.includes('Foldgrid table grid1: ') && line.includes(logged)), logged));
      assert.ok(!PhpLog().some((line) => line.includes('not-the-password')), 'the password reached the log');
      assert.deepEqual(PhpProblems(Folder(name)), []);
    });
  }
});

// MySQL (online) tables whose names SQL reads as something else unless they are quoted: a
// hyphen, a keyword, a backtick. The page names each as an identifier wherever it reads it,
// with its rows in the page and answering server-side.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { PublishTable } from '../lib/foldgrid.mjs';
import { CreateReadOnlyDatabase } from '../lib/mysql.mjs';
import { kItemsConnection } from '../lib/mysql_fixture.mjs';
import { Answer, DrawQuery, PhpProblems } from '../lib/mysql_protocol.mjs';
import { Rows } from '../lib/table.mjs';

const kNames = { database: 'fg_names', user: 'fg_names', password: 'names-pass' };
// Each table's name and how many rows it holds: a few go into the page, many are asked for.
const kTables = [
  { name: 'order-items', rows: 1100 },
  { name: 'order', rows: 3 },
  { name: 'we`ird', rows: 1100 },
  { name: 'select', rows: 1100 },
];
const Quoted = (name) => `\`${name.replaceAll('`', '``')}\``;
const Folder = (name) => `mysql-names-${kTables.findIndex((table) => table.name === name)}`;

describe('MySQL (online) tables of names that need quoting', () => {
  let browser;
  const urls = {};
  before(async () => {
    CreateReadOnlyDatabase({
      ...kNames, tables: kTables.map(({ name, rows }) => `CREATE TABLE ${Quoted(name)} (id INT PRIMARY KEY, label VARCHAR(40));
        INSERT INTO ${Quoted(name)} SELECT seq, CONCAT('${name.replaceAll("'", "''")} ', seq) FROM seq_1_to_${rows};`).join('\n'),
    });
    for (const { name } of kTables) {
      urls[name] = PublishTable(Folder(name), {
        ...kItemsConnection, m_strMySqlDatabase: kNames.database, m_strMySqlUser: kNames.user, m_strMySqlPassword: kNames.password,
        m_strMySqlTable: name, m_arrColumns: ['Id|num|true|true|true|', 'Label|string|true|true|true|'], m_bButtonCsv: 1,
      });
    }
    browser = await LaunchBrowser();
  });
  after(() => browser.close());

  test('a few rows go into the page', async () => {
    const session = await browser.NewSession();
    const page = await session.Open(urls.order);
    assert.deepEqual(await Rows(page), [['1', 'order 1'], ['2', 'order 2'], ['3', 'order 3']]);
    session.AssertClean();
    await session.close();
  });

  test('many rows are paged, searched, ordered and exported', async () => {
    for (const { name, rows } of kTables.filter((table) => table.rows > 1000)) {
      const html = await (await fetch(urls[name])).text();
      assert.match(html, /data-server-side="true"/, name);
      const answer = await Answer(urls[name], DrawQuery({ search: '10', order: [[0, 'desc']], length: 3, columns: 2 }));
      const found = Array.from({ length: rows }, (_, i) => String(rows - i)).filter((id) => id.includes('10'));
      assert.deepEqual(answer, {
        draw: 1, recordsTotal: rows, recordsFiltered: found.length, data: found.slice(0, 3).map((id) => [id, `${name} ${id}`]),
      }, name);
      const csv = await (await fetch(`${urls[name]}?${DrawQuery({ search: '109', columns: 2 })}&export=csv`)).text();
      assert.equal(csv, `"Id","Label"\n"109","${name} 109"\n"1090","${name} 1090"\n"1091","${name} 1091"\n"1092","${name} 1092"\n` +
        `"1093","${name} 1093"\n"1094","${name} 1094"\n"1095","${name} 1095"\n"1096","${name} 1096"\n"1097","${name} 1097"\n` +
        `"1098","${name} 1098"\n"1099","${name} 1099"`, name);
    }
  });

  test('no request made PHP warn', () => {
    assert.deepEqual(kTables.flatMap(({ name }) => PhpProblems(Folder(name))), []);
  });
});

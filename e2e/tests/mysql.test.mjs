// MySQL (online): the page is a PHP program that queries the test server on every visit.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { env } from '../lib/env.mjs';
import { PublishTable, TextColumns } from '../lib/foldgrid.mjs';
import { CreateReadOnlyDatabase, SqlText } from '../lib/mysql.mjs';
import { Rows, kTable } from '../lib/table.mjs';

const kDatabase = 'fg_people';
const kUser = 'fg_reader';
const kPassword = 'reader-pass';

const kPeople = [
  [1, 'Ada', 'Łódź', 'https://ada.example.test/'],
  [2, 'Björk', 'Reykjavík', 'no site'],
  [3, 'Chidi', 'Lagos', 'http://chidi.example.test/home'],
  [4, 'Dấu', 'Hà Nội', ''],
  [5, 'Émile', 'Łódź', 'mailto only'],
  [6, '東京 Taro', '東京', ''],
];

function CreateDatabase() {
  const values = kPeople.map((row) => `(${row[0]}, ${row.slice(1).map(SqlText).join(', ')})`).join(',\n');
  CreateReadOnlyDatabase({
    database: kDatabase, user: kUser, password: kPassword, tables: `
      CREATE TABLE people (id INT PRIMARY KEY, name VARCHAR(80), city VARCHAR(80), site VARCHAR(200))
        CHARACTER SET utf8mb4;
      INSERT INTO people VALUES ${values};`,
  });
}

const Connection = {
  m_nDataSource: 2,
  get m_strMySqlServer() { return `127.0.0.1:${env.mysqlPort}`; },
  m_strMySqlUser: kUser,
  m_strMySqlPassword: kPassword,
  m_strMySqlDatabase: kDatabase,
  m_strMySqlTable: 'people',
};
const AsText = (rows) => rows.map((row) => row.map(String));
const Sorted = (rows) => rows.slice().sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));

const kCases = [
  {
    name: 'every field',
    settings: { m_arrColumns: TextColumns('Id', 'Name', 'City', 'Site') },
    rows: AsText(kPeople),
  },
  {
    name: 'chosen fields',
    settings: { m_strMySqlFields: 'name, city', m_arrColumns: TextColumns('Name', 'City') },
    rows: kPeople.map((row) => [row[1], row[2]]),
  },
  {
    name: 'a filter',
    settings: { m_strMySqlFields: 'name', m_strMySqlFilter: "city = 'Łódź'", m_arrColumns: TextColumns('Name') },
    rows: [['Ada'], ['Émile']],
  },
  {
    name: 'custom SQL over fields and filter',
    settings: {
      m_strMySqlFields: 'id', m_strMySqlFilter: 'id = 1', m_arrColumns: TextColumns('City', 'People'),
      m_strCustomSql: 'SELECT city, COUNT(*) FROM people GROUP BY city HAVING COUNT(*) > 1',
    },
    rows: [['Łódź', '2']],
  },
];

describe('MySQL (online)', () => {
  let browser;
  before(async () => {
    CreateDatabase();
    browser = await LaunchBrowser();
  });
  after(() => browser.close());

  for (const { name, settings, rows } of kCases) {
    test(`${name}: the rows arrive with their UTF-8 text`, async () => {
      const url = PublishTable(`mysql-${name.replace(/\W+/g, '-')}`, { ...Connection, ...settings, m_nPageLength: 25 });
      assert.match(url, /\/index\.php$/);
      const session = await browser.NewSession();
      const page = await session.Open(url);
      assert.deepEqual(Sorted(await Rows(page)), Sorted(rows));
      session.AssertClean();
      await session.close();
    });
  }

  test('cells holding an address become links', async () => {
    const session = await browser.NewSession();
    const page = await session.Open(PublishTable('mysql-links', {
      ...Connection, m_strMySqlFields: 'name, site', m_bDetectUrls: 1, m_strUrlTarget: '_parent',
      m_arrColumns: TextColumns('Name', 'Site'),
    }));
    const links = await page.$$eval(`${kTable} tbody td a`, (anchors) =>
      anchors.map((a) => [a.getAttribute('href'), a.getAttribute('target'), a.textContent]));
    assert.deepEqual(links, [
      ['https://ada.example.test/', '_parent', 'https://ada.example.test/'],
      ['http://chidi.example.test/home', '_parent', 'http://chidi.example.test/home'],
    ]);
    session.AssertClean();
    await session.close();
  });
});

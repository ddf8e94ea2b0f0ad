// Grouped rows as the visitor sees them: a heading row with the group's value and count in
// front of each group, every group's rows together under every sort, after a search and a
// page change, at phone width, on every way the rows reach the table; the exports hold the
// rows without the headings. The grouped table is pictured in docs/grouped-rows.png.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser, kPhone } from '../lib/browser.mjs';
import { Eventually } from '../lib/eventually.mjs';
import { env } from '../lib/env.mjs';
import { LocalFile, PublishTable, ServeDataFile, TextColumns } from '../lib/foldgrid.mjs';
import { CreateReadOnlyDatabase, MySqlSettings, SqlText } from '../lib/mysql.mjs';
import { Csv, Download, FilterColumn, FirstSheet, Paginate, Search, SortBy, kTable } from '../lib/table.mjs';
import { MakeRow, kColumns as kAjaxColumns } from '../servers/ajax_server.mjs';

// Groups of different sizes, spread over the file; a few names hold "Lima" for the search, and
// the names are too long for a phone to show every column.
const kCountries = ['Austria', 'Austria', 'Austria', 'Austria', 'Austria', 'Austria', 'Brazil', 'Brazil', 'Brazil',
  'Chile', 'Chile', 'Denmark', 'Egypt'];
const kRowCount = 1004;
const kRows = Array.from({ length: kRowCount }, (_, i) => [
  String(i + 1),
  `${i % 50 === 7 ? 'Lima' : 'Person'} ${i + 1} of the much longer list of names`,
  kCountries[(i * 5) % kCountries.length],
  String(((i * 37) % 1000) - 200),
]);
// The country folds away first on a narrow screen; the heading stays.
const kColumns = ['Id|num|true|true|true|1', 'Name|string|true|true|true|2', 'Country|string|true|true|true|4',
  'Amount|num|true|true|true|3'];
const kGrouping = { m_arrColumns: kColumns, m_nGroupColumn: 2, m_bGroupCount: 1 };

const kReader = { database: 'fg_groups', user: 'fg_groups_reader', password: 'groups-pass' };
const kSmall = 60;

function CreateDatabase() {
  const values = (rows) => rows.map(([id, name, country, amount]) =>
    `(${id}, ${SqlText(name)}, ${SqlText(country)}, ${amount})`).join(',\n');
  CreateReadOnlyDatabase({
    ...kReader, tables: `
      CREATE TABLE people (id INT PRIMARY KEY, name VARCHAR(80), country VARCHAR(80), amount INT) CHARACTER SET utf8mb4;
      INSERT INTO people VALUES ${values(kRows)};
      CREATE TABLE few AS SELECT * FROM people WHERE id <= ${kSmall};`,
  });
}

const kMySql = (table) => MySqlSettings({ ...kReader, table });

// Each way the rows reach the table, with the rows the table holds and whether its server
// pages them (then a heading counts the rows of its page).
const kModes = [
  { name: 'body rows', rows: kRows, settings: () => ({ m_nDataSource: 0, m_strFileName: LocalFile('groups.csv', Csv(kRows)), m_nLargeTables: 1 }) },
  { name: 'local rows as data', rows: kRows, settings: () => ({ m_nDataSource: 0, m_strFileName: LocalFile('groups.csv', Csv(kRows)) }) },
  { name: 'online CSV', rows: kRows, settings: () => ({ m_nDataSource: 1, m_nLineEnding: 2, m_strUrl: ServeDataFile('groups.csv', Csv(kRows)) }) },
  { name: 'MySQL up to 1,000 rows', rows: kRows.slice(0, kSmall), settings: () => kMySql('few') },
  { name: 'MySQL above 1,000 rows', rows: kRows, server: true, settings: () => kMySql('people') },
];

const Folder = (name) => `row-groups-${name.replace(/\W+/g, '-')}`;

// The body as shown: headings and rows of cells, in order.
function Body(page) {
  return page.$$eval(`${kTable} > tbody > tr:not(.child)`, (rows) => rows.map((row) => (row.classList.contains('dtrg-group')
    ? { heading: row.textContent, visible: row.offsetWidth > 0 && row.offsetHeight > 0 }
    : { cells: [...row.cells].map((cell) => cell.textContent) })));
}

// Checks that every row on the page follows the heading of its group, that the headings come
// in the group column's order, and that each counts its group: among all the rows the search
// leaves, or, for a server that pages the rows, among the page's rows. Returns the groups.
function AssertGrouped(body, { group, filtered, server, rows: shownRows }) {
  assert.ok(body.length && body[0].heading !== undefined, 'the page begins with a heading');
  const groups = [];
  for (const entry of body) {
    if (entry.heading !== undefined) {
      const [, value, count] = entry.heading.match(/^(.*) \(([\d,]+)\)$/) ?? [];
      assert.ok(value !== undefined, `heading ${entry.heading}`);
      groups.push({ value, count: Number(count.replace(/,/g, '')), rows: [] });
    } else {
      const current = groups[groups.length - 1];
      assert.equal(entry.cells[group], current.value, `row ${entry.cells[0]} under ${current.value}`);
      current.rows.push(entry.cells);
    }
  }
  const values = groups.map((g) => g.value);
  assert.deepEqual(values, [...new Set(values)].sort((a, b) => a.localeCompare(b)), 'each group once, in order');
  for (const g of groups) {
    const expected = server ? g.rows.length : filtered.filter((row) => row[group] === g.value).length;
    assert.equal(g.count, expected, `the count of ${g.value}`);
  }
  if (shownRows !== undefined) assert.equal(groups.reduce((n, g) => n + g.rows.length, 0), shownRows);
  return groups;
}

describe('Grouped rows', () => {
  let browser;
  const urls = {};
  before(async () => {
    CreateDatabase();
    for (const { name, settings } of kModes) urls[name] = PublishTable(Folder(name), { ...settings(), ...kGrouping });
    browser = await LaunchBrowser();
  });
  after(() => browser.close());

  for (const { name, rows, server } of kModes) {
    test(`${name}: headings with their counts, each group together under every sort, search and page`, async () => {
      const session = await browser.NewSession();
      const page = await session.Open(urls[name]);
      const options = { group: 2, filtered: rows, server };
      let groups;
      await Eventually(async () => { groups = AssertGrouped(await Body(page), { ...options, rows: 10 }); });
      assert.equal(groups[0].value, 'Austria');
      // Within a group, the table's own order: by Id.
      assert.deepEqual(groups[0].rows.map((row) => Number(row[0])),
        rows.filter((row) => row[2] === 'Austria').slice(0, 10).map((row) => Number(row[0])));

      // Sorted by another column, each group stays together, ordered within by that column.
      for (const clicks of [1, 2]) {
        await SortBy(page, 'Amount');
        await Eventually(async () => {
          groups = AssertGrouped(await Body(page), { ...options, rows: 10 });
          const amounts = groups[0].rows.map((row) => Number(row[3]));
          assert.deepEqual(amounts, [...amounts].sort((a, b) => (clicks === 1 ? a - b : b - a)));
        });
      }
      // Sorting the group column itself keeps the groups in their order.
      await SortBy(page, 'Country');
      await Eventually(async () => AssertGrouped(await Body(page), { ...options, rows: 10 }));

      await Paginate(page, '2');
      await Eventually(async () => { groups = AssertGrouped(await Body(page), { ...options, rows: 10 }); });

      const filtered = rows.filter((row) => row[1].includes('Lima'));
      await Search(page, 'Lima');
      await Eventually(async () => AssertGrouped(await Body(page), { ...options, filtered, rows: Math.min(10, filtered.length) }));
      session.AssertClean();
      await session.close();
    });
  }

  test('Ajax: the server orders by the group column first; each page heads its groups', async () => {
    const all = Array.from({ length: 100_000 }, (_, i) => MakeRow(i).map(String));
    const url = PublishTable(Folder('ajax'), {
      m_nDataSource: 4, m_strUrl: `${env.ajaxOrigin}/rows`, m_nGroupColumn: 2, m_bGroupCount: 1,
      m_arrColumns: TextColumns(...kAjaxColumns),
    });
    const session = await browser.NewSession();
    const page = await session.Open(url);
    const options = { group: 2, filtered: all, server: true };
    await Eventually(async () => {
      const groups = AssertGrouped(await Body(page), { ...options, rows: 10 });
      assert.deepEqual(groups.map((g) => g.value), ['Berlin']);
    });
    await SortBy(page, 'Name');
    await Eventually(async () => {
      const [first] = AssertGrouped(await Body(page), { ...options, rows: 10 });
      const names = first.rows.map((row) => row[1]);
      assert.deepEqual(names, [...names].sort((a, b) => a.localeCompare(b)));
    });
    await Search(page, 'Riga');
    await Eventually(async () => {
      const groups = AssertGrouped(await Body(page), { ...options, rows: 10 });
      assert.deepEqual(groups.map((g) => g.value), ['Riga']);
    });
    session.AssertClean();
    await session.close();
  });

  // Their rows are written into the page as a local file's are; the counts are those of the
  // rows the table holds, as the page reads them.
  for (const { name, settings, group, rule } of [
    {
      name: 'MS Access', group: 8, rule: ['Germany', 'rgb(255, 228, 181)'],
      settings: {
        m_nDataSource: 3, m_strFileName: path.join(env.testdata, 'access', 'nwind.mdb'), m_strDbTable: 'Customers',
        m_arrColumns: TextColumns('CustomerID', 'CompanyName', 'ContactName', 'ContactTitle', 'Address', 'City', 'Region',
          'PostalCode', 'Country', 'Phone', 'Fax'),
        m_arrColorRules: ['Country|eq|germany||#FFE4B5|0|row'],
      },
    },
    {
      name: 'spreadsheet', group: 7, rule: ['TRUE', 'rgb(255, 228, 181)'],
      settings: {
        m_nDataSource: 5, m_strFileName: path.join(env.testdata, 'spreadsheet', 'libreoffice.xlsx'),
        m_arrColumns: TextColumns(...Array.from({ length: 10 }, (_, i) => `Column${i + 1}`)),
        m_arrColorRules: ['Column8|eq|true||#FFE4B5|0|row'],
      },
    },
  ]) {
    test(`${name}: headings with their counts, and the colour rules`, async () => {
      const url = PublishTable(Folder(name), { ...settings, m_nGroupColumn: group, m_nPageLength: 100 });
      const session = await browser.NewSession();
      const page = await session.Open(url);
      const held = await page.evaluate(() => window.jQuery('#grid1').DataTable().rows({ search: 'applied' }).data()
        .toArray().map((row) => row.map((cell) => new DOMParser().parseFromString(cell, 'text/html').body.textContent)));
      const groups = AssertGrouped(await Body(page), { group, filtered: held, rows: held.length });
      assert.ok(groups.length > 2, `${groups.length} groups`);
      const painted = await page.$$eval(`${kTable} > tbody > tr:not(.dtrg-group)`, (rows) => rows.map((row) =>
        [row.cells[0].textContent, getComputedStyle(row.cells[0]).backgroundColor, row.textContent]));
      const [value, color] = rule;
      const ruled = held.filter((row) => row[group] === value).map((row) => row[0]);
      assert.ok(ruled.length > 0);
      for (const [first, background] of painted) assert.equal(background === color, ruled.includes(first), `row ${first}`);
      session.AssertClean();
      await session.close();
    });
  }

  test('at phone width the headings stay over their groups as columns fold away', async () => {
    const session = await browser.NewSession({ viewport: kPhone });
    const page = await session.Open(urls['local rows as data']);
    await Eventually(async () => {
      const shown = await page.$$eval(`${kTable} > thead th`, (cells) => cells.filter((c) => getComputedStyle(c).display !== 'none').length);
      assert.ok(shown < kColumns.length, `${shown} columns shown`);
      const body = await Body(page);
      assert.ok(body.filter((entry) => entry.heading !== undefined).every((entry) => entry.visible));
      AssertGrouped(body, { group: 2, filtered: kRows, rows: 10 });
    });
    // A row opens its folded cells below it, under its group's heading; the table still fits.
    await page.click(`${kTable} > tbody > tr:not(.dtrg-group) > td.dtr-control >> nth=0`);
    await page.waitForSelector(`${kTable} > tbody > tr.child`);
    const [tableWidth, room] = await page.$eval(kTable, (table) => [table.offsetWidth, table.parentElement.clientWidth]);
    assert.ok(tableWidth <= room, `the table is ${tableWidth} px wide in ${room} px`);
    AssertGrouped(await Body(page), { group: 2, filtered: kRows, rows: 10 });
    session.AssertClean();
    await session.close();
  });

  test('a column filter and the state the browser keeps leave the groups whole', async () => {
    const url = PublishTable(Folder('state'), {
      m_nDataSource: 0, m_strFileName: LocalFile('state.csv', Csv(kRows)), ...kGrouping, m_bColumnFilters: 1,
      m_bStateSave: 1,
    });
    const session = await browser.NewSession();
    const page = await session.Open(url);
    const filtered = kRows.filter((row) => row[2] === 'Brazil' || row[2] === 'Chile');
    await FilterColumn(page, 'Country', 'il');
    await Eventually(async () => AssertGrouped(await Body(page), { group: 2, filtered, rows: 10 }));
    await SortBy(page, 'Amount');
    await page.reload();
    await page.waitForSelector(`${kTable}.dataTable`);
    await Eventually(async () => {
      const [first] = AssertGrouped(await Body(page), { group: 2, filtered, rows: 10 });
      assert.equal(first.value, 'Brazil');
      const amounts = first.rows.map((row) => Number(row[3]));
      assert.deepEqual(amounts, [...amounts].sort((a, b) => a - b));
    });
    session.AssertClean();
    await session.close();
  });

  test('the CSV and Excel exports hold the rows in their grouped order, without the headings', async () => {
    const url = PublishTable(Folder('exports'), {
      m_nDataSource: 0, m_strFileName: LocalFile('exports.csv', Csv(kRows.slice(0, 40))), ...kGrouping,
      m_bButtonCsv: 1, m_bButtonExcel: 1,
    });
    const session = await browser.NewSession();
    const page = await session.Open(url);
    const ordered = kRows.slice(0, 40).slice().sort((a, b) => a[2].localeCompare(b[2]) || Number(a[0]) - Number(b[0]));
    const csv = (await Download(page, 'CSV')).bytes.toString('utf8').replace(/^\uFEFF/, '');
    assert.deepEqual(csv.split(/\r?\n/),
      [['Id', 'Name', 'Country', 'Amount'], ...ordered].map((row) => row.map((cell) => `"${cell}"`).join(',')));
    const xlsx = await Download(page, 'Excel');
    const sheet = FirstSheet(xlsx);
    // The title row, the column titles and one row per table row.
    assert.equal(sheet.match(/<row /g).length, 2 + ordered.length);
    assert.doesNotMatch(sheet, /\(\d+\)</);
    session.AssertClean();
    await session.close();
  });

  test('a grouped table, pictured for the guide', async () => {
    const url = PublishTable(Folder('picture'), {
      m_nDataSource: 0, m_strFileName: LocalFile('picture.csv', Csv([
        ['1001', 'Ada Lovelace', 'United Kingdom', '$1,250.00'],
        ['1002', 'Niels Bohr', 'Denmark', '$85.00'],
        ['1003', 'Marie Curie', 'France', '$640.50'],
        ['1004', 'Alan Turing', 'United Kingdom', '$12.99'],
        ['1005', 'Lise Meitner', 'Austria', '$310.00'],
        ['1006', 'Émilie du Châtelet', 'France', '$2,980.00'],
        ['1007', 'Rosalind Franklin', 'United Kingdom', '$7.50'],
        ['1008', 'Ole Rømer', 'Denmark', '$415.20'],
      ])),
      // The headings name the country, so its column is hidden.
      m_arrColumns: ['Order|num|true|true|true|1', 'Customer|string|true|true|true|2', 'Country|string|true|true|false|4',
        'Amount|num-fmt|true|true|true|3'],
      m_nGroupColumn: 2, m_bGroupCount: 1, m_clrGroupBackground: '#E8EEF7',
    });
    const session = await browser.NewSession({ viewport: { width: 760, height: 500 } });
    const page = await session.Open(url);
    await page.mouse.move(0, 0);
    await page.screenshot({ path: path.join(env.repo, 'docs', 'grouped-rows.png') });
    session.AssertClean();
    await session.close();
  });
});

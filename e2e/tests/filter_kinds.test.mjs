// Lists and ranges among the column filters, on every source: a list offers the column's
// values and keeps the rows that hold the chosen one exactly; a range keeps the rows from one
// bound to the other, over numbers, formatted numbers and dates; they filter together and with
// the table's own search, and a saved state brings them back.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { Eventually } from '../lib/eventually.mjs';
import { env } from '../lib/env.mjs';
import { FilterRows, Kept, kFilterColumns, kFilterRowCount, kHostile, kHostileLookalikes } from '../lib/filter_rows.mjs';
import { LocalFile, PublishTable, ServeDataFile } from '../lib/foldgrid.mjs';
import { CreateReadOnlyDatabase, MySqlSettings, SqlText } from '../lib/mysql.mjs';
import { Answer, DrawQuery, PhpProblems } from '../lib/mysql_protocol.mjs';
import { Csv, FirstPageInfo, Info, Rows, Search, kTable } from '../lib/table.mjs';

const kPlain = FilterRows();
const kWithHostile = FilterRows(kFilterRowCount, { hostile: true });
// Fewer rows than a MySQL page sends to the server: it holds them itself.
const kFew = 40;

const kReader = { database: 'fg_kinds', user: 'fg_kinds_reader', password: 'kinds-pass' };

// Amounts are text as the rows hold them ("$1,234.50"), days the database's dates, ids its numbers.
function CreateDatabase() {
  const Values = (rows) => rows.map(([id, status, amount, day, name, note, qty]) =>
    `(${id}, ${SqlText(status)}, ${SqlText(amount)}, '${day}', ${SqlText(name)}, ${SqlText(note)}, ${qty})`).join(',\n');
  const Table = (name, rows) => `
    CREATE TABLE ${name} (id INT PRIMARY KEY, status VARCHAR(80), amount VARCHAR(20), day DATE, name VARCHAR(40),
      note VARCHAR(20), qty INT) CHARACTER SET utf8mb4;
    INSERT INTO ${name} VALUES ${Values(rows)};`;
  CreateReadOnlyDatabase({
    ...kReader,
    tables: Table('orders', kWithHostile) + Table('few', kWithHostile.slice(0, kFew)),
  });
}

const MySql = (table) => MySqlSettings({ ...kReader, table });

// Each source with the rows it holds and where its filters sit.
const kSources = [
  {
    name: 'local body rows', rows: kPlain, place: 0,
    settings: () => ({ m_nDataSource: 0, m_strFileName: LocalFile('kinds.csv', Csv(kPlain)), m_nLargeTables: 1 }),
  },
  {
    name: 'local rows as data', rows: kPlain, place: 1,
    settings: () => ({ m_nDataSource: 0, m_strFileName: LocalFile('kinds.csv', Csv(kPlain)) }),
  },
  {
    name: 'online CSV', rows: kWithHostile, place: 1,
    settings: () => ({ m_nDataSource: 1, m_nLineEnding: 2, m_strUrl: ServeDataFile('kinds.csv', Csv(kWithHostile)) }),
  },
  { name: 'MySQL in the page', rows: kWithHostile.slice(0, kFew), place: 0, settings: () => MySql('few') },
  { name: 'MySQL from the server', rows: kWithHostile, place: 1, settings: () => MySql('orders') },
  {
    name: 'Ajax', rows: kWithHostile, place: 1,
    settings: () => ({ m_nDataSource: 4, m_strUrl: `${env.ajaxOrigin}/filters` }),
  },
];

const Folder = (name) => `filter-kinds-${name.replace(/\W+/g, '-')}`;
const Settings = (source, extra = {}) => ({
  ...source.settings(), m_arrColumns: kFilterColumns, m_bColumnFilters: 1, m_nColumnFilterPlace: source.place,
  m_strLangFilterAll: '(every one)', ...extra,
});

const List = (page, title) => page.locator(`${kTable} select[aria-label="${title}"]`);
const Bound = (page, title, end) => page.locator(`${kTable} input[aria-label="${title} ${end}"]`);

async function Choose(page, title, entry) {
  await List(page, title).selectOption({ value: entry });
}

async function TypeRange(page, title, [from, to]) {
  await Bound(page, title, 'from').fill(from);
  await Bound(page, title, 'to').fill(to);
}

async function Shows(page, rows, kept) {
  const ids = kept.length ? kept.slice(0, 10).map((row) => row[0]) : ['No matching records found'];
  await Eventually(async () => {
    assert.equal(await Info(page), FirstPageInfo(kept.length, rows.length));
    assert.deepEqual((await Rows(page)).map((row) => row[0]), ids);
  });
}

// The list's entries after its "all" entry, in the order of the column's type.
async function Entries(page, title) {
  const texts = await List(page, title).locator('option').allTextContents();
  assert.equal(texts[0], '(every one)');
  return texts.slice(1);
}

const Distinct = (rows, column) => [...new Set(rows.map((row) => row[column]))];

describe('Lists and ranges', () => {
  let browser;
  const urls = {};
  before(async () => {
    CreateDatabase();
    for (const source of kSources) urls[source.name] = PublishTable(Folder(source.name), Settings(source));
    browser = await LaunchBrowser();
  });
  after(() => browser.close());

  for (const source of kSources) {
    test(`${source.name}: each kind filters by its own rule, alone, together and with the search`, async () => {
      const { rows } = source;
      const session = await browser.NewSession();
      const page = await session.Open(urls[source.name]);
      const row = source.place ? `${kTable} > thead > tr.column-filters` : `${kTable} > tfoot > tr`;
      assert.equal(await page.locator(`${row} select, ${row} input`).count() >= 5, true, 'the filters sit in their row');

      const statuses = Distinct(rows, 1);
      const sorted = await page.evaluate((list) => list.slice().sort((a, b) => a.localeCompare(b)), statuses);
      await Eventually(async () => assert.deepEqual(await Entries(page, 'Status'), sorted));
      // Numbers in the order of numbers, not of their texts.
      assert.deepEqual(await Entries(page, 'Qty'), Distinct(rows, 6).sort((a, b) => a - b));

      const steps = [
        { act: () => Choose(page, 'Status', 'Paid'), want: { lists: { 1: 'Paid' } } },
        { act: () => TypeRange(page, 'Amount', ['$1,000', '2000.50']), want: { lists: { 1: 'Paid' }, ranges: { 2: [1000, 2000.5] } } },
        { act: () => Choose(page, 'Status', ''), want: { ranges: { 2: [1000, 2000.5] } } },
        { act: () => TypeRange(page, 'Amount', ['4,900', '']), want: { ranges: { 2: [4900, null] } } },
        { act: () => TypeRange(page, 'Amount', ['', '']), want: {} },
        { act: () => TypeRange(page, 'Id', ['', '25']), want: { ranges: { 0: [null, 25] } } },
        { act: () => TypeRange(page, 'Id', ['990', '']), want: { ranges: { 0: [990, null] } } },
        { act: () => TypeRange(page, 'Id', ['', '']), want: {} },
        { act: () => TypeRange(page, 'Day', ['2024-03-01', '2024-03-31']), want: { ranges: { 3: ['2024-03-01', '2024-03-31'] } } },
        { act: () => Choose(page, 'Qty', '10'), want: { lists: { 6: '10' }, ranges: { 3: ['2024-03-01', '2024-03-31'] } } },
        { act: () => TypeRange(page, 'Day', ['', '2024-01-31']), want: { lists: { 6: '10' }, ranges: { 3: [null, '2024-01-31'] } } },
        { act: () => Choose(page, 'Qty', ''), want: { ranges: { 3: [null, '2024-01-31'] } } },
        { act: () => TypeRange(page, 'Day', ['', '']), want: {} },
        { act: () => Choose(page, 'Status', 'Unpaid'), want: { lists: { 1: 'Unpaid' } } },
        { act: () => Search(page, '2024-02'), want: { lists: { 1: 'Unpaid' }, search: '2024-02' } },
        { act: () => Search(page, ''), want: { lists: { 1: 'Unpaid' } } },
        { act: () => Choose(page, 'Status', ''), want: {} },
      ];
      for (const { act, want } of steps) {
        await act();
        await Shows(page, rows, Kept(rows, want));
      }

      // A list of more values than it holds is a search field that says so.
      if (rows.length > 500) {
        const name = page.locator(`${kTable} input[aria-label="Name"]`);
        assert.match(await name.getAttribute('placeholder'), /\(500\+\)$/);
        await name.fill('Name 100');
        await Shows(page, rows, rows.filter((r) => r[4].includes('Name 100')));
        await name.fill('');
      } else {
        assert.equal((await Entries(page, 'Name')).length, rows.length);
        await Choose(page, 'Name', 'Name 7');
        await Shows(page, rows, rows.filter((r) => r[4] === 'Name 7'));
      }
      session.AssertClean();
      await session.close();
    });
  }

  for (const source of kSources.filter(({ name }) => ['local body rows', 'MySQL from the server', 'Ajax'].includes(name))) {
    test(`${source.name}: a saved state brings the lists and ranges back`, async () => {
      const url = PublishTable(Folder(`${source.name} state`), Settings(source, { m_bStateSave: 1 }));
      const session = await browser.NewSession();
      const page = await session.Open(url);
      const want = Kept(source.rows, { lists: { 1: 'Paid' }, ranges: { 2: [1000, 2000] } });
      await Eventually(async () => assert.ok((await Entries(page, 'Status')).includes('Paid')));
      await Choose(page, 'Status', 'Paid');
      await TypeRange(page, 'Amount', ['1,000', '$2,000']);
      await Shows(page, source.rows, want);
      await page.reload();
      await page.waitForSelector(`${kTable}.dataTable`);
      await Eventually(async () => assert.equal(await List(page, 'Status').inputValue(), 'Paid'));
      assert.equal(await Bound(page, 'Amount', 'from').inputValue(), '1,000');
      assert.equal(await Bound(page, 'Amount', 'to').inputValue(), '$2,000');
      await Shows(page, source.rows, want);
      session.AssertClean();
      await session.close();
    });
  }

  // Access rows come from the sample database; what each filter must keep is worked out from
  // the rows the page holds.
  test('Access: a list of countries, ranges over freight and order dates', async () => {
    // The filtered columns are the last to fold away.
    const kinds = { OrderID: 'num|1|range', OrderDate: 'date|2|range', Freight: 'num|3|range', ShipCountry: 'string|4|list' };
    const titles = ['OrderID', 'CustomerID', 'EmployeeID', 'OrderDate', 'RequiredDate', 'ShippedDate', 'ShipVia', 'Freight',
      'ShipName', 'ShipAddress', 'ShipCity', 'ShipRegion', 'ShipPostalCode', 'ShipCountry'];
    const columns = titles.map((title) => {
      const [type, priority, kind] = (kinds[title] ?? 'string|10|').split('|');
      return `${title}|${type}|true|true|true|${priority}|${kind}`;
    });
    const url = PublishTable(Folder('access'), {
      m_nDataSource: 3, m_strFileName: path.join(env.testdata, 'access', 'nwind.mdb'), m_strDbTable: 'Orders',
      m_arrColumns: columns, m_bColumnFilters: 1, m_nColumnFilterPlace: 1, m_strLangFilterAll: '(every one)',
    });
    const session = await browser.NewSession();
    const page = await session.Open(url);
    const [id, date, freight, country] = [0, 3, 7, 13];
    const rows = await page.evaluate((table) => window.jQuery(table).DataTable().rows().data().toArray()
      .map((row) => [...row].map(String)), kTable);
    assert.equal(rows.length, 830);
    const countries = Distinct(rows, country);
    assert.deepEqual(await Entries(page, 'ShipCountry'), await page.evaluate((list) => list.slice().sort((a, b) => a.localeCompare(b)), countries));
    // What each filter keeps, in the table's first order (by OrderID).
    const Want = (keep) => rows.filter(keep).sort((a, b) => a[id] - b[id]);
    const InFreight = (r) => Number(r[freight]) >= 10 && Number(r[freight]) <= 50.5;
    const InJanuary = (r) => r[date] >= '1995-01-01' && r[date] < '1995-02-01';
    const steps = [
      { act: () => Choose(page, 'ShipCountry', 'UK'), keep: (r) => r[country] === 'UK' },
      { act: () => TypeRange(page, 'Freight', ['10', '50.5']), keep: (r) => r[country] === 'UK' && InFreight(r) },
      { act: () => Choose(page, 'ShipCountry', ''), keep: InFreight },
      { act: () => TypeRange(page, 'Freight', ['', '']), keep: () => true },
      { act: () => TypeRange(page, 'OrderDate', ['1995-01-01', '1995-01-31']), keep: InJanuary },
      { act: () => TypeRange(page, 'OrderID', ['10400', '']), keep: (r) => InJanuary(r) && Number(r[id]) >= 10400 },
    ];
    for (const { act, keep } of steps) {
      await act();
      await Shows(page, rows, Want(keep));
    }
    session.AssertClean();
    await session.close();
  });

  test('MySQL from the server: a hostile entry and a hostile bound give exactly the right rows', async () => {
    const source = kSources.find(({ name }) => name === 'MySQL from the server');
    const url = urls[source.name];
    const session = await browser.NewSession();
    const page = await session.Open(url);
    await Eventually(async () => assert.ok((await Entries(page, 'Status')).includes(kHostile)));
    await Choose(page, 'Status', kHostile);
    await Shows(page, source.rows, Kept(source.rows, { lists: { 1: kHostile } }));
    // Not a number: the bound is marked and the range stays open.
    await Bound(page, 'Amount', 'from').fill(`1' OR '1'='1 %_\\ <b>`);
    await Eventually(async () => assert.equal(await Bound(page, 'Amount', 'from').getAttribute('aria-invalid'), 'true'));
    await Shows(page, source.rows, Kept(source.rows, { lists: { 1: kHostile } }));
    session.AssertClean();
    await session.close();

    // What the page's PHP answers whatever it is sent.
    const Ask = async (columns, extra = '') => {
      const query = Object.entries(columns).map(([column, [value, kind]]) =>
        `&${encodeURIComponent(`columns[${column}][search][value]`)}=${encodeURIComponent(value)}` +
        (kind ? `&${encodeURIComponent(`columns[${column}][search][kind]`)}=${kind}` : '')).join('');
      return Answer(url, DrawQuery({ columns: 7, length: 5 }) + query + extra, { lists: extra.includes('lists=') });
    };
    const Count = async (columns) => (await Ask(columns)).recordsFiltered;
    const rows = source.rows;
    for (const entry of [kHostile, ...kHostileLookalikes]) {
      assert.equal(await Count({ 1: [entry, 'list'] }), rows.filter((row) => row[1] === entry).length, entry);
    }
    const kCases = [
      // A list's entry is never a pattern, and without the kind it is a search of the words.
      [{ 1: ['%', 'list'] }, 0],
      [{ 1: ['_aid', 'list'] }, 0],
      [{ 1: ['Paid', 'list'] }, Kept(rows, { lists: { 1: 'Paid' } }).length],
      [{ 1: ['Paid', ''] }, rows.filter((row) => row[1].toLowerCase().includes('paid')).length],
      // A kind on a column of another kind, or on one that is not searchable, is a search again or nothing.
      [{ 2: ['Paid', 'list'] }, 0],
      [{ 5: ['note', 'list'] }, rows.length],
      [{ 1: ['1~2', 'range'] }, 0],
      // Bounds written otherwise than the table writes them leave the range open.
      [{ 2: ["1' OR '1'='1~", 'range'] }, rows.length],
      [{ 2: ['1000~2000); DROP TABLE orders; --', 'range'] }, Kept(rows, { ranges: { 2: [1000, null] } }).length],
      [{ 2: ['%~_', 'range'] }, rows.length],
      [{ 2: ['1e3~', 'range'] }, rows.length],
      [{ 2: ['1000~2000', 'range'] }, Kept(rows, { ranges: { 2: [1000, 2000] } }).length],
      [{ 2: ['1000~2000~3000', 'range'] }, rows.length],
      [{ 0: ['-5~10.5', 'range'] }, 10],
      [{ 3: ['2024-03-01~2024-03-31', 'range'] }, Kept(rows, { ranges: { 3: ['2024-03-01', '2024-03-31'] } }).length],
      [{ 3: ['2024-03-01T12:00:00~', 'range'] }, Kept(rows, { ranges: { 3: ['2024-03-02', null] } }).length],
      [{ 3: ['2024-3-1~', 'range'] }, rows.length],
      [{ 1: ['Paid', 'list'], 2: ['1000~2000', 'range'] }, Kept(rows, { lists: { 1: 'Paid' }, ranges: { 2: [1000, 2000] } }).length],
    ];
    for (const [columns, count] of kCases) assert.equal(await Count(columns), count, JSON.stringify(columns));

    const lists = (await Ask({}, '&lists=1,6,2,99,x,-1,6')).lists;
    assert.deepEqual(Object.keys(lists), ['1', '6']);
    assert.deepEqual([...lists[1]].sort(), Distinct(rows, 1).sort());
    assert.deepEqual([...lists[6]].sort(), Distinct(rows, 6).sort());
    assert.equal((await Ask({}, '&lists=4')).lists[4], false);
    assert.deepEqual(PhpProblems(Folder(source.name)), []);
  });
});

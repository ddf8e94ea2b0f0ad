// Large local tables: above 1,000 rows the rows reach the page as data for the table
// script instead of as body rows. Every scenario runs on both forms and must see the same.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser, kPhone } from '../lib/browser.mjs';
import { LocalFile, PublishTable } from '../lib/foldgrid.mjs';
import { Column, Csv, DataBlocks, Download, FirstSheet, Headers, Info, Paginate, Rows, Search, SortBy, kTable } from '../lib/table.mjs';

const kMonths = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August',
  'September', 'October', 'November', 'December'];
const kWords = ['fragile', 'express', 'gift', 'standard'];

// Title, type and responsive priority (lower stays longer).
const kColumns = [
  ['Product', 'string', 1], ['Price', 'num', 2], ['Released', 'date', 3], ['Link', 'string', 5], ['Note', 'string', 4],
];

// Row i of count: names in the table's first order, prices and dates unique, so that
// each sort has one order; every third cell a link, every third a "javascript:" text,
// every third the designer's markup.
const Name = (i) => `Product ${String(i + 1).padStart(4, '0')}`;

function Row(i, count) {
  const price = (i * 7919) % count;
  const day = (i * 11) % 3360;
  const date = `${kMonths[Math.floor((day % 336) / 28)]} ${(day % 28) + 1}, ${2000 + Math.floor(day / 336)}`;
  const link = [`https://example.test/p/${i + 1}`, `javascript:alert(${i})//http://x`, `<b>${i + 1}</b>`][i % 3];
  return [Name(i), `${price}.${String(i % 100).padStart(2, '0')}`, date, link, kWords[i % 4]];
}

const kTarget = '"><img src=x onerror="window.pwned=1">';

const kForms = [
  { form: 'body rows', count: 600, data: false },
  { form: 'data', count: 2400, data: true },
];

// What a visitor sees of a cell: markup shows as its text.
const Shown = (cell) => cell.replace(/<\/?b>/g, '');

function Settings(name, rows, extra = {}) {
  return {
    m_nDataSource: 0,
    m_strFileName: LocalFile(`${name}.csv`, Csv(rows, { lineEnd: '\r\n' })),
    m_strSeparator: ';',
    m_arrColumns: kColumns.map(([title, type, priority]) => `${title}|${type}|true|true|true|${priority}`),
    m_nPagingType: 4,
    m_bDetectUrls: 1,
    m_strUrlTarget: kTarget,
    m_bButtonCsv: 1,
    m_bButtonExcel: 1,
    ...extra,
  };
}

const SortedBy = (rows, key) => rows.slice().sort((a, b) => key(a) - key(b));

for (const { form, count, data } of kForms) {
  describe(`A local table of ${count} rows, as ${form}`, () => {
    const rows = Array.from({ length: count }, (_, i) => Row(i, count));
    const name = `local-${data ? 'data' : 'rows'}`;
    let browser;
    let url;
    let stateUrl;
    before(async () => {
      browser = await LaunchBrowser();
      url = PublishTable(name, Settings(name, rows));
      stateUrl = PublishTable(`${name}-state`, Settings(`${name}-state`, rows, { m_bStateSave: 1, m_bSelectableRows: 1 }));
    });
    after(() => browser.close());

    test('the page carries the rows in the form for its size', async () => {
      const session = await browser.NewSession();
      const page = await session.Open(url);
      assert.equal(await DataBlocks(page), data ? 1 : 0);
      assert.equal(await page.$$eval(`${kTable} > tbody > tr`, (r) => r.length), 10);
      session.AssertClean();
      await session.close();
    });

    test('every row is reachable: the total, the first and the last page', async () => {
      const session = await browser.NewSession();
      const page = await session.Open(url);
      assert.equal(await Info(page), `Showing 1 to 10 of ${count.toLocaleString('en-US')} entries`);
      assert.deepEqual(await Rows(page), rows.slice(0, 10).map((row) => row.map(Shown)));
      await Paginate(page, 'Last');
      assert.deepEqual(await Rows(page), rows.slice(-10).map((row) => row.map(Shown)));
      session.AssertClean();
      await session.close();
    });

    test('searching finds the one row', async () => {
      const session = await browser.NewSession();
      const page = await session.Open(url);
      await Search(page, `"${Name(count - 4)}"`);
      assert.deepEqual(await Rows(page), [rows[count - 4].map(Shown)]);
      session.AssertClean();
      await session.close();
    });

    test('numbers and dates sort as values, both ways', async () => {
      const session = await browser.NewSession();
      const page = await session.Open(url);
      const cases = [
        { title: 'Price', column: 1, key: (row) => Number(row[1]) },
        { title: 'Released', column: 2, key: (row) => Date.parse(row[2]) },
      ];
      for (const { title, column, key } of cases) {
        const sorted = SortedBy(rows, key).map((row) => row[column]);
        await SortBy(page, title);
        assert.deepEqual(await Column(page, column), sorted.slice(0, 10), title);
        await SortBy(page, title);
        assert.deepEqual(await Column(page, column), sorted.reverse().slice(0, 10), `${title} descending`);
      }
      session.AssertClean();
      await session.close();
    });

    test('link cells are the same anchors; the hostile target stays one attribute value', async () => {
      const session = await browser.NewSession();
      const page = await session.Open(url);
      const anchors = await page.$$eval(`${kTable} tbody a`, (links) =>
        links.map((a) => [a.getAttribute('href'), a.getAttribute('target'), a.textContent]));
      const links = rows.slice(0, 10).map((row) => row[3]).filter((cell) => cell.startsWith('https://'));
      assert.deepEqual(anchors, links.map((link) => [link, kTarget, link]));
      assert.equal(await page.$$eval(`${kTable} tbody img`, (images) => images.length), 0);
      assert.equal(await page.$$eval(`${kTable} tbody b`, (bold) => bold.length), 3);
      assert.equal(await page.evaluate(() => window.pwned), undefined);
      session.AssertClean();
      await session.close();
    });

    test('at phone width the columns of lowest priority fold into the child row', async () => {
      const session = await browser.NewSession({ viewport: kPhone });
      const page = await session.Open(url);
      const shown = await Headers(page);
      assert.ok(shown.includes('Product') && shown.length < kColumns.length, `shown: ${shown}`);
      await page.click(`${kTable} > tbody > tr:first-child > td.dtr-control`);
      await page.waitForSelector(`${kTable} > tbody > tr.child`);
      const details = await page.$$eval(`${kTable} > tbody > tr.child li`, (items) =>
        items.map((item) => [item.querySelector('.dtr-title').textContent, item.querySelector('.dtr-data').textContent]));
      assert.deepEqual(details,
        kColumns.map(([title], i) => [title, Shown(rows[0][i])]).filter(([title]) => !shown.includes(title)));
      session.AssertClean();
      await session.close();
    });

    test('rows are selectable, and state save keeps page and search across a reload', async () => {
      const session = await browser.NewSession();
      const page = await session.Open(stateUrl);
      const firstCell = `${kTable} > tbody > tr:nth-child(2) > td:first-child`;
      await page.click(firstCell);
      assert.equal(await page.$eval(`${kTable} > tbody > tr:nth-child(2)`, (r) => r.classList.contains('selected')), true);
      await page.click(firstCell);
      assert.equal(await page.$eval(`${kTable} > tbody > tr:nth-child(2)`, (r) => r.classList.contains('selected')), false);
      await Search(page, 'express');
      await Paginate(page, 'Next »');
      const info = `Showing 11 to 20 of ${(count / 4).toLocaleString('en-US')} entries ` +
        `(filtered from ${count.toLocaleString('en-US')} total entries)`;
      assert.equal(await Info(page), info);
      await page.reload();
      await page.waitForSelector(`${kTable}.dataTable`);
      assert.equal(await Info(page), info);
      session.AssertClean();
      await session.close();
    });

    test('the CSV and Excel exports hold every row', async () => {
      const session = await browser.NewSession();
      const page = await session.Open(url);
      const csv = (await Download(page, 'CSV')).bytes.toString('utf8').replace(/^\uFEFF/, '').split(/\r?\n/);
      assert.equal(csv.length, count + 1);
      assert.equal(csv[count], rows[count - 1].map((cell) => `"${Shown(cell)}"`).join(','));
      const sheet = FirstSheet(await Download(page, 'Excel'));
      // A title row and the header come first.
      assert.equal(sheet.match(/<row /g).length, count + 2);
      assert.ok(sheet.includes(`<t xml:space="preserve">${Name(count - 1)}</t>`));
      session.AssertClean();
      await session.close();
    });
  });
}

// Rows of the file with fewer or more fields than the table has columns: in either form
// each shows its first cells, the missing ones empty, and the plug-in raises no warning.
describe('A local table with uneven rows', () => {
  let browser;
  before(async () => { browser = await LaunchBrowser(); });
  after(() => browser.close());

  for (const { form, count } of kForms) {
    test(`as ${form}, short rows show empty cells and long rows their first cells, without a warning`, async () => {
      const rows = Array.from({ length: count }, (_, i) => Row(i, count).slice(0, [5, 2, 7][i % 3]));
      rows.forEach((row, i) => { if (row.length > 5) row.push(`extra ${i}`, 'more'); });
      const name = `local-uneven-${count}`;
      const url = PublishTable(name, Settings(name, rows));
      const session = await browser.NewSession();
      const dialogs = [];
      session.page.on('dialog', (dialog) => { dialogs.push(dialog.message()); dialog.dismiss(); });
      const page = await session.Open(url);
      assert.deepEqual(await Rows(page), rows.slice(0, 10).map((row) =>
        [...row.slice(0, 5), '', '', ''].slice(0, 5).map(Shown)));
      assert.deepEqual(dialogs, []);
      session.AssertClean();
      await session.close();
    });
  }
});

// A file the designer received: with its cells as text, markup in it shows as written in
// either form, builds no element and runs nothing; web addresses still become links.
describe('A local table whose cells are text', () => {
  let browser;
  before(async () => { browser = await LaunchBrowser(); });
  after(() => browser.close());

  const kCells = [
    ['<b>bold</b>', '<img src=x onerror="window.pwned=1">', '&amp; &lt;'],
    ['https://example.test/?a=1&b=2', 'javascript:window.pwned=2//http://x', '<script>window.pwned=3</script>'],
    ['<a href="javascript:window.pwned=4">click</a>', '"quoted" & \'single\'', '</td></tr><tr><td>extra'],
  ];

  for (const { form, data } of kForms) {
    test(`as ${form}, every cell shows its text`, async () => {
      const name = `local-text-${data ? 'data' : 'rows'}`;
      const url = PublishTable(name, {
        m_nDataSource: 0, m_strFileName: LocalFile(`${name}.csv`, Csv(kCells, { separator: '|', lineEnd: '\r\n' })),
        m_strSeparator: '|', m_bCellsAsText: 1, m_bDetectUrls: 1, m_bOrdering: 0, m_nLargeTables: data ? 2 : 1,
        m_arrColumns: ['A|string|true|true|true|', 'B|string|true|true|true|', 'C|string|true|true|true|'],
      });
      const session = await browser.NewSession();
      const page = await session.Open(url);
      assert.deepEqual(await Rows(page), kCells);
      assert.deepEqual(await page.$$eval(`${kTable} tbody *`, (elements) => elements.map((e) => e.tagName)),
        ['TR', 'TD', 'TD', 'TD', 'TR', 'TD', 'A', 'TD', 'TD', 'TR', 'TD', 'TD', 'TD']);
      assert.deepEqual(await page.$eval(`${kTable} tbody a`, (a) => [a.getAttribute('href'), a.textContent]),
        [kCells[1][0], kCells[1][0]]);
      await page.click(`${kTable} tbody tr:nth-child(3) td:first-child`);
      assert.equal(await page.evaluate(() => window.pwned), undefined);
      session.AssertClean();
      await session.close();
    });
  }
});

// MySQL (online) with more rows than the page carries: every export button takes every row that
// matches the visitor's search and order from the page itself, not only the page on show. The
// CSV file holds exactly what the table shows page by page; the other buttons take their rows up
// to a limit, above which they say so and offer the CSV file; the export's parameters are read as
// strictly as the page's answers read them.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { Eventually } from '../lib/eventually.mjs';
import { PublishTable, kTableId } from '../lib/foldgrid.mjs';
import { CreateReadOnlyDatabase } from '../lib/mysql.mjs';
import { kHostilePaging, kHostileSearches } from '../lib/mysql_checks.mjs';
import { CreateItems, kItemsConnection } from '../lib/mysql_fixture.mjs';
import { Answer, DrawQuery, PhpProblems } from '../lib/mysql_protocol.mjs';
import { Button, Download, FirstSheet, Info, Saved, Search, SortBy } from '../lib/table.mjs';

const kItems = { database: 'fg_export_items', user: 'fg_export_items' };
const kMany = { database: 'fg_export_many', user: 'fg_export_many', password: 'many-pass' };
const kManyRows = 6000;
const kTarget = "_blank' onclick='window.pwned=1";
const kButtons = { m_bButtonCopy: 1, m_bButtonCsv: 1, m_bButtonExcel: 1, m_bButtonPrint: 1, m_bButtonPdf: 1 };
const kFolders = ['mysql-export-items', 'mysql-export-many'];

// What the table shows of every matching row, page by page, as the buttons read a page's cells.
function ShownPageByPage(page) {
  return page.evaluate(async (id) => {
    const table = window.jQuery(`#${id}`).DataTable();
    const Draw = (number) => new Promise((resolve) => {
      table.one('draw', resolve);
      table.page(number).draw('page');
    });
    const rows = [];
    let header = null;
    for (let number = 0; number < table.page.info().pages; number++) {
      await Draw(number);
      const data = table.buttons.exportData();
      header = data.header;
      rows.push(...data.body);
    }
    return { header, rows };
  }, kTableId);
}

const CsvLine = (cells) => cells.map((cell) => `"${String(cell).replaceAll('"', '""')}"`).join(',');

describe('MySQL (online) exports of every matching row', () => {
  let browser;
  let items;
  let many;
  before(async () => {
    CreateItems(kItems);
    CreateReadOnlyDatabase({
      ...kMany, tables: `CREATE TABLE many (id INT PRIMARY KEY, label VARCHAR(40)) CHARACTER SET utf8mb4;
        INSERT INTO many SELECT seq, CONCAT('row "', seq, '"') FROM seq_1_to_${kManyRows};`,
    });
    items = PublishTable(kFolders[0], {
      ...kItemsConnection, m_strMySqlDatabase: kItems.database, m_strMySqlUser: kItems.user,
      m_bDetectUrls: 1, m_strUrlTarget: kTarget, m_nPageLength: 100, ...kButtons,
    });
    many = PublishTable(kFolders[1], {
      ...kItemsConnection, m_strMySqlDatabase: kMany.database, m_strMySqlUser: kMany.user, m_strMySqlPassword: kMany.password,
      m_strMySqlTable: 'many', m_arrColumns: ['Id|num|true|true|true|', 'Label|string|true|true|true|'],
      m_bButtonPdf: 1, m_bButtonPrint: 1, m_strButtonPdf: 'PDF', m_strButtonPrint: 'Print',
    });
    browser = await LaunchBrowser();
  });
  after(() => browser.close());

  // A search and an order of the visitor's, the awkward cells of the items among the rows.
  async function SearchedAndOrdered(session) {
    const page = await session.Open(items);
    await Search(page, 'b');
    await page.waitForFunction(() => /filtered/.test(document.querySelector('#grid1_info').textContent));
    await SortBy(page, 'City');
    await SortBy(page, 'City');
    await page.waitForFunction(() => document.querySelector('#grid1 thead th.sorting_desc')?.textContent === 'City');
    await page.waitForFunction(() => document.querySelector('#grid1_processing').style.display === 'none');
    return page;
  }

  test('the CSV file holds the rows the table shows page by page, in the same bytes', async () => {
    const session = await browser.NewSession();
    const page = await SearchedAndOrdered(session);
    const shown = await ShownPageByPage(page);
    assert.ok(shown.rows.length > 300, `${shown.rows.length} rows match`);
    assert.match(await Info(page), new RegExp(`of ${shown.rows.length.toLocaleString('en-US')} entries \\(filtered`));
    const csv = await Download(page, 'CSV');
    assert.match(csv.name, /\.csv$/);
    assert.equal(csv.bytes.toString('utf8'), `\uFEFF${CsvLine(shown.header)}\n${shown.rows.map(CsvLine).join('\n')}`);
    assert.ok(shown.rows.some((row) => row.includes('<b>bold</b> & co')));
    assert.equal(await page.evaluate(() => window.pwned), undefined);
    session.AssertClean();
    await session.close();
  });

  test('Copy and Excel take every matching row', async () => {
    const session = await browser.NewSession({ permissions: ['clipboard-read', 'clipboard-write'] });
    const page = await SearchedAndOrdered(session);
    const shown = await ShownPageByPage(page);
    await Button(page, 'Copy').click();
    const copied = await Eventually(async () => {
      const text = await page.evaluate(() => navigator.clipboard.readText());
      assert.ok(text.length > 1000);
      return text;
    });
    assert.ok(copied.endsWith(`\n${[shown.header, ...shown.rows].map((row) => row.join('\t')).join('\n')}`));
    assert.match(await page.textContent('#datatables_buttons_info'), new RegExp(`Copied ${shown.rows.length} rows`));

    const xlsx = await Download(page, 'Excel');
    const sheet = FirstSheet(xlsx);
    // The title row, the header and every row.
    assert.equal(sheet.match(/<row /g).length, shown.rows.length + 2);
    assert.ok(sheet.includes('<t xml:space="preserve">&lt;b&gt;bold&lt;/b&gt; &amp; co</t>'));
    session.AssertClean();
    await session.close();
  });

  test('above its limit a button says so and offers the CSV file of every row; below it Print shows them all', async () => {
    const session = await browser.NewSession();
    const page = await session.Open(many);
    await page.waitForFunction(() => document.querySelector('#grid1_info').textContent.includes('6,000'));
    await Button(page, 'PDF').click();
    const info = page.locator('#datatables_buttons_info');
    assert.equal((await info.locator('p').allTextContents()).join('\n'),
      '6,000 rows match, more than this button can take (5,000).\nDownload them all as a CSV file');
    const download = await Saved(page, info.locator('a'));
    assert.match(download.name, /\.csv$/);
    const lines = download.bytes.toString('utf8').split('\n');
    assert.equal(lines.length, kManyRows + 1);
    assert.deepEqual([lines[0], lines[1], lines.at(-1)], ['\uFEFF"Id","Label"', '"1","row ""1"""', `"${kManyRows}","row ""${kManyRows}"""`]);
    await info.waitFor({ state: 'detached' });

    await page.context().addInitScript(() => {
      window.print = () => {};
    });
    const [popup] = await Promise.all([page.waitForEvent('popup'), Button(page, 'Print').click()]);
    await popup.waitForSelector('table tbody tr');
    assert.equal(await popup.locator('table tbody tr').count(), kManyRows);
    assert.equal(await popup.textContent('table tbody tr:last-child td:last-child'), `row "${kManyRows}"`);
    session.AssertClean();
    await session.close();
  });

  test('the export reads its parameters as the answers do: the same rows, counts and draw', async () => {
    const Rows = (query) => Answer(items, `${query}&export=rows&length=100000`);
    for (const search of kHostileSearches) {
      const query = DrawQuery({ search, length: 50 });
      const [answer, all] = await Promise.all([Answer(items, query), Rows(query)]);
      assert.deepEqual({ ...all, data: all.data.slice(0, 50) }, answer, search);
      assert.equal(all.data.length, answer.recordsFiltered, search);
      const csv = await (await fetch(`${items}?${query}&export=csv`)).text();
      // The title line ends in a line end, the last row in none.
      assert.equal(csv.split('\n').length, Math.max(2, answer.recordsFiltered + 1), search);
    }
    for (const { query, want } of kHostilePaging) {
      const raw = `foldgrid=grid1&${query}`;
      const [answer, all] = await Promise.all([Answer(items, raw), Answer(items, `${raw}&export=rows&length=100000`)]);
      assert.deepEqual([all.draw, all.recordsTotal, all.recordsFiltered], [answer.draw, answer.recordsTotal, answer.recordsFiltered], query);
      if (want.order?.length !== 0 && answer.data.length) {
        const start = all.data.findIndex((row) => JSON.stringify(row) === JSON.stringify(answer.data[0]));
        assert.deepEqual(all.data.slice(start, start + answer.data.length), answer.data, query);
      }
    }
    // Fewer allowed than match: the counts and no rows.
    const few = await Answer(items, `${DrawQuery({ draw: 4 })}&export=rows&length=10`);
    assert.deepEqual([few.draw, few.recordsFiltered, few.data], [4, 1234, []]);
  });

  test('no request made PHP warn', () => {
    assert.deepEqual(kFolders.flatMap((folder) => PhpProblems(folder)), []);
  });
});

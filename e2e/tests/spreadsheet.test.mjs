// Spreadsheet (local): a sheet's cells reach the page as the spreadsheet shows them, in
// both forms of local rows. The columns are read from the sheet as a designer would, and
// their types must make the page sort dates and amounts by value.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { Eventually } from '../lib/eventually.mjs';
import { LocalFile, NewTable, PublishTableFile, RunFoldgrid } from '../lib/foldgrid.mjs';
import { Column, DataBlocks, FilterColumn, Info, Rows, Search, SortBy, kTable } from '../lib/table.mjs';
import { Xlsx } from '../lib/xlsx.mjs';

const kMonths = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
const kTitles = ['Item', 'Ordered', 'Amount', 'Share', 'Link'];
// As the spreadsheet shows them: "29 Feb 2024", "$1,234.50" and "-$5.00", "12.5%".
const kFormats = [null, 'd mmm yyyy', '"$"#,##0.00;-"$"#,##0.00', '0.0%', null];

// Row i of count: items in the table's first order, a unique date and amount in an order
// of their own, so that each sort has one answer; every fifth item with the designer's
// markup, every third link a web address.
function Values(i, count) {
  const serial = 40000 + ((i * 37) % count);
  const amount = (((i * 7919) % count) - count / 2) * 1.25;
  const item = `Item ${String(i).padStart(4, '0')}${i % 5 === 2 ? ' <b>x</b>' : ''}`;
  const link = i % 3 === 0 ? `https://example.test/p/${i}` : `see p. ${i}`;
  return [item, serial, amount, (i % 1000) / 1000, link];
}

// The texts the formats' definitions give; serial 1 is 1900-01-01, counted with the
// 29th of February 1900, so from March 1900 on day 0 is 1899-12-30.
function Shown([item, serial, amount, share, link]) {
  const date = new Date(Date.UTC(1899, 11, 30) + serial * 86400000);
  const money = Math.abs(amount).toLocaleString('en-US', { minimumFractionDigits: 2, maximumFractionDigits: 2 });
  return [item, `${date.getUTCDate()} ${kMonths[date.getUTCMonth()]} ${date.getUTCFullYear()}`,
    `${amount < 0 ? '-' : ''}$${money}`, `${(share * 100).toFixed(1)}%`, link];
}

const kForms = [
  { form: 'body rows', count: 400, data: false },
  { form: 'data', count: 2400, data: true },
];

for (const { form, count, data } of kForms) {
  describe(`A spreadsheet table of ${count} rows, as ${form}`, () => {
    const values = Array.from({ length: count }, (_, i) => Values(i, count));
    const shown = values.map(Shown);
    const name = `sheet-${data ? 'data' : 'rows'}`;
    let browser;
    let url;
    let columns;
    before(async () => {
      browser = await LaunchBrowser();
      const file = LocalFile(`${name}.xlsx`, Xlsx([kTitles, ...values], kFormats));
      const table = NewTable(name, {
        m_nDataSource: 5, m_strFileName: file, m_bHeaderRow: 1, m_bDetectUrls: 1, m_bColumnFilters: 1,
      }, ['--columns-from-data']);
      columns = RunFoldgrid(['get', table, 'm_arrColumns']);
      url = PublishTableFile(name, table).url;
    });
    after(() => browser.close());

    test('the columns read from the sheet take the types of what their cells show', () => {
      assert.equal(columns, ['Item|string', 'Ordered|date', 'Amount|num-fmt', 'Share|num-fmt', 'Link|string']
        .map((column, i) => `m_arrColumns[${i}]=${column}|true|true|true|\n`).join(''));
    });

    test('every row arrives as the spreadsheet shows it, in the form for its size', async () => {
      const session = await browser.NewSession();
      const page = await session.Open(url);
      assert.equal(await DataBlocks(page), data ? 1 : 0);
      assert.equal(await Info(page), `Showing 1 to 10 of ${count.toLocaleString('en-US')} entries`);
      assert.deepEqual(await Rows(page), shown.slice(0, 10));
      session.AssertClean();
      await session.close();
    });

    test('dates and amounts sort as values, both ways', async () => {
      const session = await browser.NewSession();
      const page = await session.Open(url);
      for (const [title, column] of [['Ordered', 1], ['Amount', 2]]) {
        const order = values.map((row, i) => [row[column], shown[i][column]]).sort((a, b) => a[0] - b[0]);
        await SortBy(page, title);
        assert.deepEqual(await Column(page, column), order.slice(0, 10).map(([, text]) => text), title);
        await SortBy(page, title);
        assert.deepEqual(await Column(page, column), order.reverse().slice(0, 10).map(([, text]) => text),
          `${title} descending`);
      }
      session.AssertClean();
      await session.close();
    });

    test('the search and the column filters find rows by the shown texts', async () => {
      const session = await browser.NewSession();
      const page = await session.Open(url);
      // A negative amount and a two-digit day, which no other cell holds inside its own.
      const negative = shown.findLastIndex((row) => row[2].startsWith('-'));
      // The column fields search once typing pauses: the rows are looked at until they show it.
      await Search(page, shown[negative][2]);
      await Eventually(async () => assert.deepEqual(await Rows(page), [shown[negative]]));
      await Search(page, '');
      const dated = shown.findLastIndex((row) => /^\d\d /.test(row[1]));
      await FilterColumn(page, 'Ordered', shown[dated][1]);
      await Eventually(async () => assert.deepEqual(await Rows(page), [shown[dated]]));
      await FilterColumn(page, 'Ordered', '');
      await FilterColumn(page, 'Item', 'Item 0003');
      await Eventually(async () => assert.deepEqual(await Rows(page), [shown[3]]));
      session.AssertClean();
      await session.close();
    });

    test('a cell is text, never markup; a web address becomes a link', async () => {
      const session = await browser.NewSession();
      const page = await session.Open(url);
      assert.equal((await Rows(page))[2][0], 'Item 0002 <b>x</b>');
      assert.equal(await page.$$eval(`${kTable} tbody b`, (bold) => bold.length), 0);
      const anchors = await page.$$eval(`${kTable} tbody a`, (links) =>
        links.map((a) => [a.getAttribute('href'), a.textContent]));
      const links = shown.slice(0, 10).map((row) => row[4]).filter((cell) => cell.startsWith('https://'));
      assert.deepEqual(anchors, links.map((link) => [link, link]));
      session.AssertClean();
      await session.close();
    });
  });
}

// What a visitor sees around the rows: the filters under the titles in the search box's look,
// the length menu beside the buttons, the header that stays on screen while the page
// scrolls, and a page that fits a phone.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser, kDesktop, kPhone } from '../lib/browser.mjs';
import { Eventually } from '../lib/eventually.mjs';
import { FilterRows, kFilterColumns } from '../lib/filter_rows.mjs';
import { LocalFile, PublishTable } from '../lib/foldgrid.mjs';
import { Csv, Download, Headers, Info, Paginate, Rows, kTable, kWrapper } from '../lib/table.mjs';

const kRows = FilterRows(300);
const kButtons = { m_bButtonColVis: 1, m_bButtonCopy: 1, m_bButtonCsv: 1, m_bButtonExcel: 1, m_bButtonPdf: 1, m_bButtonPrint: 1 };
const kVisitor = {
  m_nDataSource: 0, m_arrColumns: kFilterColumns, m_bColumnFilters: 1, m_nColumnFilterPlace: 1, m_bFixedHeader: 1,
  m_nPageLength: 50, ...kButtons,
};

function Publish(name, extra = {}) {
  return PublishTable(`visitor-${name}`, { ...kVisitor, m_strFileName: LocalFile('visitor.csv', Csv(kRows)), ...extra });
}

// The box of each element the selector finds, as the page lays it out.
function Boxes(page, selector) {
  return page.$$eval(selector, (elements) => elements.filter((e) => e.getClientRects().length).map((e) => {
    const box = e.getBoundingClientRect();
    return { top: box.top, bottom: box.bottom, left: box.left, right: box.right, height: box.height, width: box.width };
  }));
}

// The title cells on screen, floating or in place, with where they are.
function ShownTitles(page) {
  return page.$$eval('thead tr:first-child th', (cells) => cells
    .filter((cell) => cell.closest('table').id === 'grid1' || cell.closest('.dtfh-floatingparenthead'))
    .filter((cell) => getComputedStyle(cell).display !== 'none' && cell.getClientRects().length)
    .filter((cell) => cell.getBoundingClientRect().bottom > 0 && cell.getBoundingClientRect().top < innerHeight)
    .map((cell) => ({ text: cell.textContent, top: Math.round(cell.getBoundingClientRect().top),
      floating: Boolean(cell.closest('.dtfh-floatingparenthead')) })));
}

describe('Around the rows', () => {
  let browser;
  before(async () => { browser = await LaunchBrowser(); });
  after(() => browser.close());

  test('the length menu stays beside the buttons, unless it is switched off', async () => {
    for (const [lengthChange, shown] of [[1, true], [0, false]]) {
      const url = Publish(`length-${lengthChange}`, { m_bLengthChange: lengthChange, m_bFixedHeader: 0 });
      const session = await browser.NewSession();
      const page = await session.Open(url);
      assert.equal(await page.locator(`${kWrapper} .dataTables_length select`).count(), shown ? 1 : 0);
      if (shown) {
        const [buttons] = await Boxes(page, `${kWrapper} div.dt-buttons`);
        const [length] = await Boxes(page, `${kWrapper} .dataTables_length`);
        assert.ok(length.left >= buttons.right && length.top < buttons.bottom, 'beside the buttons, in their row');
        await page.selectOption(`${kWrapper} .dataTables_length select`, '25');
        await Eventually(async () => assert.equal((await Rows(page)).length, 25));
      }
      session.AssertClean();
      await session.close();
    }
  });

  test('the filters under the titles look like the search box and never sort the column', async () => {
    const session = await browser.NewSession();
    const page = await session.Open(Publish('look', { m_bFixedHeader: 0 }));
    const [search] = await Boxes(page, `${kWrapper} .dataTables_filter input`);
    const look = (selector) => page.$eval(selector, (e) => {
      const style = getComputedStyle(e);
      return [style.borderTopWidth, style.borderTopColor, style.borderRadius, style.fontFamily, style.fontSize, style.color];
    });
    const searchLook = await look(`${kWrapper} .dataTables_filter input`);
    for (const selector of [`${kTable} select[aria-label="Status"]`, `${kTable} input[aria-label="Amount from"]`]) {
      const [field] = await Boxes(page, selector);
      assert.ok(Math.abs(field.height - search.height) <= 1, `${selector}: ${field.height} against ${search.height} px`);
      assert.deepEqual(await look(selector), searchLook, selector);
    }
    // The field fills its cell.
    const [name] = await Boxes(page, `${kTable} select[aria-label="Name"]`);
    const cell = await page.$eval(`${kTable} select[aria-label="Name"]`, (e) => {
      const box = e.parentElement.getBoundingClientRect();
      const style = getComputedStyle(e.parentElement);
      return box.width - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    });
    assert.ok(Math.abs(name.width - cell) <= 1, `${name.width} in ${cell} px`);

    const order = () => page.evaluate((table) => JSON.stringify(window.jQuery(table).DataTable().order()), kTable);
    const before = await order();
    await page.click(`${kTable} input[aria-label="Amount from"]`);
    await page.keyboard.type('20');
    await page.keyboard.press('Enter');
    await page.selectOption(`${kTable} select[aria-label="Status"]`, 'Open');
    await page.click(`${kTable} input[aria-label="Id to"]`);
    assert.equal(await order(), before);
    await page.click(`${kTable} > thead th:text-is("Name")`);
    assert.notEqual(await order(), before);
    // The exports take the titles, never the filters' texts.
    const csv = (await Download(page, 'CSV')).bytes.toString('utf8').replace(/^\uFEFF/, '');
    assert.equal(csv.split('\n')[0].trim(), kFilterColumns.map((column) => `"${column.split('|')[0]}"`).join(','));
    session.AssertClean();
    await session.close();
  });

  for (const { name, viewport, offset } of [
    { name: 'desktop', viewport: kDesktop, offset: 0 },
    { name: 'desktop below a bar of the site', viewport: kDesktop, offset: 48 },
    { name: 'phone', viewport: kPhone, offset: 0 },
  ]) {
    test(`${name}: the header stays on screen while the page scrolls, and after a page change or a search`, async () => {
      const session = await browser.NewSession({ viewport });
      const page = await session.Open(Publish(`fixed-${name.replace(/\W+/g, '-')}`, { m_nFixedHeaderOffset: offset }));
      const inPlace = await ShownTitles(page);
      assert.ok(inPlace.length >= 2 && inPlace.every((cell) => !cell.floating), JSON.stringify(inPlace));

      await page.mouse.wheel(0, 1500);
      await Eventually(async () => {
        const shown = await ShownTitles(page);
        assert.deepEqual(shown.map((cell) => [cell.text, cell.top, cell.floating]),
          inPlace.map((cell) => [cell.text, offset, true]));
      });
      // The floating filters are the table's own: they filter.
      await page.fill(`${kWrapper} .dtfh-floatingparenthead input[aria-label="Id to"]`, '120');
      await Eventually(async () => assert.match(await Info(page), /of 120 entries/));
      await page.fill(`${kWrapper} .dtfh-floatingparenthead input[aria-label="Id to"]`, '');
      await Eventually(async () => assert.match(await Info(page), /of 300 entries$/));
      // A page change at the foot of the table leaves one header, at the top, over the new rows.
      await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
      await Paginate(page, '2');
      await Eventually(async () => assert.equal((await Rows(page))[0][0], '51'));
      await page.mouse.wheel(0, -300);
      await Eventually(async () => {
        const shown = await ShownTitles(page);
        assert.deepEqual(shown.map((cell) => [cell.text, cell.top]), inPlace.map((cell) => [cell.text, offset]));
        assert.equal(await page.locator('.dtfh-floatingparenthead').count(), 1);
      });
      // A search that leaves a short table, searched while the header floats, takes it away.
      await page.mouse.wheel(0, 600);
      await Eventually(async () => assert.ok((await ShownTitles(page)).every((cell) => cell.floating)));
      await page.evaluate((table) => window.jQuery(table).DataTable().search('Name 277').draw(), kTable);
      await Eventually(async () => {
        assert.ok(!(await ShownTitles(page)).some((cell) => cell.floating), 'no header floats over a short table');
      });
      const width = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(width <= viewport.width, `the page is ${width} px wide`);
      session.AssertClean();
      await session.close();
    });
  }

  test('at phone width every control is in two rows, within the screen and a finger high', async () => {
    const session = await browser.NewSession({ viewport: kPhone });
    const page = await session.Open(Publish('phone'));
    const controls = await Boxes(page, `${kWrapper} div.dt-buttons, ${kWrapper} .dataTables_length, ${kWrapper} .dataTables_filter`);
    assert.equal(controls.length, 3);
    const rows = [...new Set(controls.map((box) => Math.round(box.top)))];
    assert.ok(rows.length <= 2, `the controls sit in ${rows.length} rows: ${JSON.stringify(controls)}`);
    const targets = await Boxes(page, `${kWrapper} .dt-button, ${kWrapper} select, ${kWrapper} input, ` +
      `${kWrapper} .paginate_button`);
    assert.ok(targets.length > 10);
    for (const box of targets) {
      assert.ok(box.height >= 40, `a target ${box.height} px high: ${JSON.stringify(box)}`);
      assert.ok(box.left >= 0 && box.right <= kPhone.width, `a target out of the screen: ${JSON.stringify(box)}`);
    }
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= kPhone.width, `the page is ${width} px wide`);
    // The columns that fold away take their filters with them; the rest keep theirs in line.
    const titles = await Boxes(page, `${kTable} > thead > tr:first-child > th`);
    const filters = await Boxes(page, `${kTable} > thead > tr.column-filters > td`);
    assert.ok(titles.length < kFilterColumns.length && (await Headers(page)).includes('Status'));
    assert.deepEqual(filters.map((box) => [Math.round(box.left), Math.round(box.width)]),
      titles.map((box) => [Math.round(box.left), Math.round(box.width)]));
    session.AssertClean();
    await session.close();
  });
});

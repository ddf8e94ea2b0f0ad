// Selectable rows toggle their look on a click; a table with state save comes back as it was left.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { LocalFile, PublishTable } from '../lib/foldgrid.mjs';
import { Csv, Info, Paginate, Search, kTable, kWrapper } from '../lib/table.mjs';

const kRows = Array.from({ length: 30 }, (_, i) => [`Row ${String(i + 1).padStart(2, '0')}`, i % 2 ? 'odd' : 'even']);
const kSelected = 0x00336699;
const kSelectedRgb = 'rgb(153, 102, 51)';

function Settings(name, extra) {
  return {
    m_nDataSource: 0,
    m_strFileName: LocalFile(`${name}.csv`, Csv(kRows)),
    m_arrColumns: ['Label|string|true|true|true|', 'Parity|string|true|true|true|'],
    m_nPageLength: 5,
    ...extra,
  };
}

// Read with the mouse away, so that the hover colour does not count.
async function RowLook(page, index) {
  await page.mouse.move(0, 0);
  return page.$eval(`${kTable} > tbody > tr:nth-child(${index})`, (row) => {
    // The second cell is not the sorted one: what shows there is the row's own colour.
    const cell = getComputedStyle(row.cells[1]);
    return {
      selected: row.classList.contains('selected'),
      background: getComputedStyle(row).backgroundColor,
      cellShadow: cell.boxShadow,
      cellText: cell.color,
    };
  });
}

describe('Rows and state', () => {
  let browser;
  before(async () => { browser = await LaunchBrowser(); });
  after(() => browser.close());

  test('a click toggles a row\'s selected look, striped or not', async () => {
    const url = PublishTable('selectable', Settings('selectable', { m_bSelectableRows: 1, m_clrSelected: kSelected }));
    const session = await browser.NewSession();
    const page = await session.Open(url);
    for (const index of [1, 2]) {
      const before = await RowLook(page, index);
      assert.equal(before.selected, false);
      await page.click(`${kTable} > tbody > tr:nth-child(${index}) > td:first-child`);
      assert.deepEqual(await RowLook(page, index),
        { selected: true, background: kSelectedRgb, cellShadow: 'none', cellText: 'rgb(0, 0, 0)' }, `row ${index}`);
      await page.click(`${kTable} > tbody > tr:nth-child(${index}) > td:first-child`);
      assert.deepEqual(await RowLook(page, index), before, `row ${index} again`);
    }
    session.AssertClean();
    await session.close();
  });

  test('without selectable rows a click changes nothing', async () => {
    const url = PublishTable('not-selectable', Settings('not-selectable', { m_clrSelected: kSelected }));
    const session = await browser.NewSession();
    const page = await session.Open(url);
    const before = await RowLook(page, 1);
    await page.click(`${kTable} > tbody > tr:nth-child(1) > td:first-child`);
    assert.deepEqual(await RowLook(page, 1), before);
    session.AssertClean();
    await session.close();
  });

  const kStateCases = [
    { name: 'state save keeps page and search across a reload', stateSave: 1, info: 'Showing 6 to 10 of 15 entries (filtered from 30 total entries)', search: 'even' },
    { name: 'without state save a reload starts afresh', stateSave: 0, info: 'Showing 1 to 5 of 30 entries', search: '' },
  ];
  for (const { name, stateSave, info, search } of kStateCases) {
    test(name, async () => {
      const url = PublishTable(`state-${stateSave}`, Settings(`state-${stateSave}`, { m_bStateSave: stateSave }));
      const session = await browser.NewSession();
      const page = await session.Open(url);
      await Search(page, 'even');
      await Paginate(page, '2');
      assert.equal(await Info(page), 'Showing 6 to 10 of 15 entries (filtered from 30 total entries)');
      await page.reload();
      await page.waitForSelector(`${kTable}.dataTable`);
      assert.equal(await Info(page), info);
      assert.equal(await page.inputValue(`${kWrapper} .dataTables_filter input`), search);
      session.AssertClean();
      await session.close();
    });
  }
});

// Column filters: a search field under each searchable column searches that column alone,
// whichever way the rows reach the table.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser, kPhone } from '../lib/browser.mjs';
import { Eventually } from '../lib/eventually.mjs';
import { env } from '../lib/env.mjs';
import { LocalFile, PublishTable, ServeDataFile, TextColumns } from '../lib/foldgrid.mjs';
import { kColumnSearchCases, kColumnSearchIgnored } from '../lib/mysql_checks.mjs';
import { Answer, ColumnSearchQuery, DrawQuery, PhpProblems } from '../lib/mysql_protocol.mjs';
import { CreatePeople, PeopleConnection, kPeople as kRows, kPeopleColumns as kColumns, kPeopleCount as kRowCount } from '../lib/people_fixture.mjs';
import { Csv, DataBlocks, FilterColumn, FirstPageInfo, Headers, Info, Rows, kTable, kWrapper } from '../lib/table.mjs';
import { MakeRow, kColumns as kAjaxColumns, kRowCount as kAjaxRowCount } from '../servers/ajax_server.mjs';

const kPlaceholder = "Filter it's <b>";
const kFilterSettings = { m_arrColumns: kColumns, m_bColumnFilters: 1, m_strLangColumnFilter: kPlaceholder };

// Every way the same rows reach the table; a local file's rows as body rows (as asked) or
// as data (as above 1,000 rows).
const kModes = [
  {
    name: 'body rows',
    asData: false,
    settings: () => ({ m_nDataSource: 0, m_strFileName: LocalFile('filters.csv', Csv(kRows)), m_nLargeTables: 1 }),
  },
  {
    name: 'local rows as data',
    asData: true,
    settings: () => ({ m_nDataSource: 0, m_strFileName: LocalFile('filters.csv', Csv(kRows)) }),
  },
  {
    name: 'online CSV',
    settings: () => ({ m_nDataSource: 1, m_nLineEnding: 2, m_strUrl: ServeDataFile('filters.csv', Csv(kRows)) }),
  },
  {
    name: 'MySQL above 1,000 rows',
    settings: () => PeopleConnection(),
  },
];

const Folder = (name) => `column-filters-${name.replace(/\W+/g, '-')}`;
const Ids = async (page) => (await Rows(page)).map((row) => row[0]);

const FilteredInfo = (count, total = kRowCount) => FirstPageInfo(count, total);

async function ShowsRows(page, ids, info) {
  await Eventually(async () => {
    assert.deepEqual(await Ids(page), ids);
    assert.equal(await Info(page), info);
  });
}

// The titles of the columns whose field shows.
function FieldsShown(page) {
  return page.$$eval(`${kTable} tfoot input`, (inputs) => inputs
    .filter((input) => getComputedStyle(input.parentElement).display !== 'none')
    .map((input) => input.getAttribute('aria-label')));
}

describe('Column filters', () => {
  let browser;
  const urls = {};
  before(async () => {
    CreatePeople();
    for (const { name, settings } of kModes) urls[name] = PublishTable(Folder(name), { ...settings(), ...kFilterSettings });
    browser = await LaunchBrowser();
  });
  after(() => browser.close());

  for (const { name, asData } of kModes) {
    test(`${name}: typing in a column's field searches that column only`, async () => {
      const session = await browser.NewSession();
      const page = await session.Open(urls[name]);
      if (asData !== undefined) {
        assert.equal(await DataBlocks(page), asData ? 1 : 0);
      }
      const fields = await page.$$eval(`${kTable} tfoot th`, (cells) => cells.map((cell) =>
        cell.querySelector('input')?.getAttribute('placeholder') ?? cell.innerHTML));
      assert.deepEqual(fields, [kPlaceholder, kPlaceholder, kPlaceholder, '']);

      await FilterColumn(page, 'City', 'lima');
      await ShowsRows(page, ['2', '3'], FilteredInfo(2));
      await FilterColumn(page, 'Name', 'lima');
      await ShowsRows(page, ['3'], FilteredInfo(1));
      await FilterColumn(page, 'City', '');
      await ShowsRows(page, ['1', '3'], FilteredInfo(2));
      // The same rule as the table's own search: literal text, word by word, any case.
      for (const [text, ids] of [['100%', ['5']], ['A_B', ['7']], ['\\', ['9']], ['x!y', ['12']], ["it's", ['11']],
        ['lima ana', ['1']], ['"ana lima"', ['1']]]) {
        await FilterColumn(page, 'Name', text);
        await ShowsRows(page, ids, FilteredInfo(ids.length));
      }
      await FilterColumn(page, 'Name', '');
      await ShowsRows(page, kRows.slice(0, 10).map(([id]) => id), `Showing 1 to 10 of ${kRowCount.toLocaleString('en')} entries`);
      session.AssertClean();
      await session.close();
    });
  }

  test('MySQL above 1,000 rows: the page searches only searchable columns that exist, literally', async () => {
    const url = urls['MySQL above 1,000 rows'];
    for (const { columns, search, want } of kColumnSearchCases) {
      const answer = await Answer(url, ColumnSearchQuery(columns, search));
      assert.deepEqual([answer.recordsFiltered, answer.data.map((row) => row[0])], want, JSON.stringify(columns));
    }
    for (const raw of kColumnSearchIgnored) {
      const answer = await Answer(url, `${DrawQuery({ columns: 4 })}&${raw}`);
      assert.equal(answer.recordsFiltered, kRowCount, raw);
    }
    assert.deepEqual(PhpProblems(Folder('MySQL above 1,000 rows')), []);
  });

  test('Ajax: the server is asked for the column search', async () => {
    const url = PublishTable(Folder('ajax'), {
      m_nDataSource: 4, m_strUrl: `${env.ajaxOrigin}/rows`, m_bColumnFilters: 1,
      m_arrColumns: TextColumns(...kAjaxColumns),
    });
    const all = Array.from({ length: kAjaxRowCount }, (_, i) => MakeRow(i).map(String));
    const Where = (test) => all.filter(test);
    const session = await browser.NewSession();
    const { page } = session;
    await session.Open(url);
    const steps = [
      { column: 'City', text: 'oslo', want: Where((row) => row[2] === 'Oslo') },
      { column: 'Name', text: 'anna', want: Where((row) => row[2] === 'Oslo' && row[1].toLowerCase().includes('anna')) },
      { column: 'City', text: 'anna', want: [] },
    ];
    for (const { column, text, want } of steps) {
      const index = kAjaxColumns.indexOf(column);
      const request = page.waitForRequest((sent) => sent.url().startsWith(`${env.ajaxOrigin}/rows`) &&
        new URL(sent.url()).searchParams.get(`columns[${index}][search][value]`) === text);
      await FilterColumn(page, column, text);
      await request;
      await Eventually(async () => {
        assert.equal(await Info(page), FilteredInfo(want.length, kAjaxRowCount), `${column} ${text}`);
        if (want.length) assert.deepEqual(await Rows(page), want.slice(0, 10));
      });
    }
    // Typed key by key, the server is asked once typing pauses, not for every key.
    const sent = [];
    page.on('request', (request) => {
      const value = new URL(request.url()).searchParams.get('columns[2][search][value]');
      if (value !== null) sent.push(value);
    });
    await FilterColumn(page, 'City', '');
    await Eventually(async () => assert.deepEqual(sent, ['']));
    await page.locator(`${kTable} tfoot input[aria-label="City"]`).pressSequentially('riga');
    await Eventually(async () => assert.deepEqual(sent, ['', 'riga']));
    session.AssertClean();
    await session.close();
  });

  test('a column that folds away at phone width, or is hidden with the column button, takes its field with it', async () => {
    const url = PublishTable(Folder('narrow'), {
      m_nDataSource: 0, m_strFileName: LocalFile('filters.csv', Csv(kRows)), ...kFilterSettings,
      m_bButtonColVis: 1, m_strButtonColVis: 'Columns',
    });
    const session = await browser.NewSession({ viewport: kPhone });
    const page = await session.Open(url);
    const shown = await Headers(page);
    assert.ok(shown.length < kColumns.length && shown.includes('Id'), `shown: ${shown}`);
    assert.deepEqual(await FieldsShown(page), ['Id', 'Name', 'City'].filter((title) => shown.includes(title)));

    await page.setViewportSize({ width: 1280, height: 800 });
    await Eventually(async () => assert.deepEqual(await FieldsShown(page), ['Id', 'Name', 'City']));
    await FilterColumn(page, 'City', 'lima');
    await ShowsRows(page, ['2', '3'], FilteredInfo(2));
    const toggle = page.locator('.dt-button-collection .dt-button', { hasText: 'City' });
    await page.locator(`${kWrapper} .dt-buttons .dt-button`, { hasText: 'Columns' }).click();
    await toggle.click();
    assert.deepEqual(await FieldsShown(page), ['Id', 'Name']);
    await toggle.click();
    assert.deepEqual(await FieldsShown(page), ['Id', 'Name', 'City']);
    assert.equal(await page.inputValue(`${kTable} tfoot input[aria-label="City"]`), 'lima');
    await ShowsRows(page, ['2', '3'], FilteredInfo(2));
    session.AssertClean();
    await session.close();
  });

  test('the fields keep a table that fits a phone within it', async () => {
    const short = [['1', 'Ana', 'Lima', 'x'], ['2', 'Ben', 'Oslo', 'y']];
    const url = PublishTable(Folder('fit'), {
      m_nDataSource: 0, m_strFileName: LocalFile('short.csv', Csv(short)), m_bColumnFilters: 1,
      m_arrColumns: ['A|string|true|true|true|1', 'B|string|true|true|true|2', 'C|string|true|true|true|3',
        'D|string|true|true|true|4'],
    });
    const session = await browser.NewSession({ viewport: kPhone });
    const page = await session.Open(url);
    assert.deepEqual(await Headers(page), ['A', 'B', 'C', 'D']);
    const [tableWidth, room] = await page.$eval(kTable, (table) => [table.offsetWidth, table.parentElement.clientWidth]);
    assert.ok(tableWidth <= room, `the table is ${tableWidth} px wide in ${room} px`);
    session.AssertClean();
    await session.close();
  });

  test('state save brings the column searches back into their fields', async () => {
    const url = PublishTable(Folder('state'), { ...kModes[0].settings(), ...kFilterSettings, m_bStateSave: 1 });
    const session = await browser.NewSession();
    const page = await session.Open(url);
    await FilterColumn(page, 'City', 'lima');
    await ShowsRows(page, ['2', '3'], FilteredInfo(2));
    await page.reload();
    await page.waitForSelector(`${kTable}.dataTable`);
    assert.equal(await page.inputValue(`${kTable} tfoot input[aria-label="City"]`), 'lima');
    assert.equal(await page.inputValue(`${kTable} tfoot input[aria-label="Name"]`), '');
    await ShowsRows(page, ['2', '3'], FilteredInfo(2));
    session.AssertClean();
    await session.close();
  });
});

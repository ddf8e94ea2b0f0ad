// CSV (local): the rows are read at publish time; the visitor sorts, searches and pages them.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { LocalFile, PublishTable } from '../lib/foldgrid.mjs';
import { Column, Csv, Info, Language, Paginate, Rows, Search, SortBy, kTable, kWrapper } from '../lib/table.mjs';

const kMonths = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August',
  'September', 'October', 'November', 'December'];

// 23 products whose prices and dates sort differently as text and as values.
const kProducts = Array.from({ length: 23 }, (_, i) => {
  const price = [9, 100, 10, 2500, 75, 8, 1000, 42][i % 8] + i;
  const month = (i * 5) % 12;
  const date = `${kMonths[month]} ${1 + ((i * 7) % 28)}, ${2019 + ((i * 3) % 5)}`;
  return [`Product ${String.fromCharCode(65 + i)}`, String(price), date];
});

const kLanguage = {
  m_strLangPrevious: '&laquo; Zurück',
  m_strLangNext: 'Weiter &raquo;',
  m_strLangFirst: 'Anfang',
  m_strLangLast: 'Ende',
  m_strLangEmptyTable: 'Keine Daten vorhanden',
  m_strLangInfo: 'Zeilen _START_ bis _END_ von _TOTAL_',
  m_strLangInfoEmpty: 'Keine Zeilen',
  m_strLangInfoFiltered: '(aus _MAX_ Zeilen gefiltert)',
  m_strLangLengthMenu: 'Zeige _MENU_ Zeilen',
  m_strLangLoadingRecords: 'Wird geladen …',
  m_strLangSearch: 'Suche:',
  m_strLangZeroRecords: 'Nichts gefunden',
  m_strLangProcessing: 'Bitte warten …',
  m_strLangSortAscending: ': aufsteigend sortieren',
  m_strLangSortDescending: ': absteigend sortieren',
  m_strLangThousands: '.',
  m_strLangDecimal: ',',
};

function CatalogueSettings(file) {
  return {
    m_nDataSource: 0,
    m_strFileName: file,
    m_strSeparator: ';',
    m_arrColumns: ['Product|string|true|true|true|', 'Price|num|true|true|true|', 'Released|date|true|true|true|'],
    m_nPageLength: 5,
    m_nPagingType: 4,
    ...kLanguage,
  };
}

const SortedBy = (rows, key) => rows.slice().sort((a, b) => key(a) - key(b));

describe('CSV (local)', () => {
  let browser;
  let session;
  let catalogue;
  before(async () => {
    browser = await LaunchBrowser();
    catalogue = PublishTable('csv-local', CatalogueSettings(LocalFile('products.csv', Csv(kProducts))),
      ['--lang', 'de']);
  });
  after(() => browser.close());

  test('the file rows are in the page, five to a page, with the information line as configured', async () => {
    session = await browser.NewSession();
    const page = await session.Open(catalogue);
    assert.deepEqual(await Rows(page), kProducts.slice(0, 5));
    assert.equal(await Info(page), 'Zeilen 1 bis 5 von 23');
    assert.equal(await page.$$eval(`${kTable} > thead th`, (cells) => cells.map((c) => c.textContent).join('|')),
      'Product|Price|Released');
    session.AssertClean();
    await session.close();
  });

  test('numbers and dates sort as values, not as text', async () => {
    session = await browser.NewSession();
    const page = await session.Open(catalogue);
    const cases = [
      { title: 'Price', column: 1, key: (row) => Number(row[1]) },
      { title: 'Released', column: 2, key: (row) => Date.parse(row[2]) },
    ];
    for (const { title, column, key } of cases) {
      await SortBy(page, title);
      assert.deepEqual(await Column(page, column), SortedBy(kProducts, key).slice(0, 5).map((r) => r[column]), title);
      await SortBy(page, title);
      assert.deepEqual(await Column(page, column),
        SortedBy(kProducts, key).reverse().slice(0, 5).map((r) => r[column]), `${title} descending`);
    }
    session.AssertClean();
    await session.close();
  });

  test('searching filters rows and shows the filtered and zero-records texts', async () => {
    session = await browser.NewSession();
    const page = await session.Open(catalogue);
    await Search(page, 'Product K');
    assert.deepEqual(await Rows(page), [kProducts[10]]);
    assert.equal(await Info(page), 'Zeilen 1 bis 1 von 1 (aus 23 Zeilen gefiltert)');
    await Search(page, 'no such product');
    assert.deepEqual(await Rows(page), [['Nichts gefunden']]);
    assert.equal(await Info(page), 'Keine Zeilen (aus 23 Zeilen gefiltert)');
    session.AssertClean();
    await session.close();
  });

  test('the paging controls carry the configured texts and move between pages', async () => {
    session = await browser.NewSession();
    const page = await session.Open(catalogue);
    const controls = await page.$$eval('.paginate_button', (buttons) =>
      buttons.map((b) => [b.textContent, b.getAttribute('aria-label')]));
    // The accessible names read as the visible texts do: the entities arrive as their characters.
    assert.deepEqual(controls, [['Anfang', 'Anfang'], ['« Zurück', '« Zurück'], ['Weiter »', 'Weiter »'],
      ['Ende', 'Ende']]);
    const moves = [
      ['Weiter »', 'Zeilen 6 bis 10 von 23', kProducts.slice(5, 10)],
      ['Ende', 'Zeilen 21 bis 23 von 23', kProducts.slice(20)],
      ['« Zurück', 'Zeilen 16 bis 20 von 23', kProducts.slice(15, 20)],
      ['Anfang', 'Zeilen 1 bis 5 von 23', kProducts.slice(0, 5)],
    ];
    for (const [control, info, rows] of moves) {
      await Paginate(page, control);
      assert.equal(await Info(page), info, control);
      assert.deepEqual(await Rows(page), rows, control);
    }
    session.AssertClean();
    await session.close();
  });

  test('the page-length menu and the other texts are as configured; the page names its language', async () => {
    session = await browser.NewSession();
    const page = await session.Open(catalogue);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    assert.equal(await page.locator(`${kWrapper}:lang(de)`).count(), 1);
    assert.equal((await page.textContent(`${kWrapper} .dataTables_length label`)).replace(/\d+/g, '').trim(),
      'Zeige  Zeilen');
    assert.equal((await page.textContent(`${kWrapper} .dataTables_filter label`)).trim(), 'Suche:');
    await page.selectOption(`${kWrapper} .dataTables_length select`, '10');
    assert.equal((await Rows(page)).length, 10);
    assert.equal(await Info(page), 'Zeilen 1 bis 10 von 23');
    const AriaLabel = () => page.getAttribute(`${kTable} > thead th:nth-child(2)`, 'aria-label');
    assert.equal(await AriaLabel(), 'Price: aufsteigend sortieren');
    await SortBy(page, 'Price');
    assert.equal(await AriaLabel(), 'Price: absteigend sortieren');
    const language = await Language(page);
    assert.deepEqual(
      [language.sLoadingRecords, language.sProcessing, language.sThousands, language.sDecimal],
      ['Wird geladen …', 'Bitte warten …', '.', ','],
    );
    session.AssertClean();
    await session.close();
  });

  test('thousands and decimal marks shape the numbers of a large table', async () => {
    // 1,234 rows of amounts written with a decimal comma, typed by the plug-in itself.
    const amounts = Array.from({ length: 1234 }, (_, i) => [`Entry ${i + 1}`, `${(i * 37) % 1000},${i % 10}5`]);
    const url = PublishTable('csv-local-ledger', {
      ...CatalogueSettings(LocalFile('ledger.csv', Csv(amounts))),
      m_arrColumns: ['Entry|string|true|true|true|', 'Amount|auto|true|true|true|'],
    });
    session = await browser.NewSession();
    const page = await session.Open(url);
    assert.equal(await Info(page), 'Zeilen 1 bis 5 von 1.234');
    await SortBy(page, 'Amount');
    const value = (text) => Number(text.replace(',', '.'));
    const expected = amounts.map((r) => r[1]).sort((a, b) => value(a) - value(b)).slice(0, 5);
    assert.deepEqual(await Column(page, 1), expected);
    session.AssertClean();
    await session.close();
  });

  test('a table published before its file exists shows the empty-table texts', async () => {
    const url = PublishTable('csv-local-empty', CatalogueSettings(`${LocalFile('x', '')}-missing.csv`), [
      '--allow-missing-data',
    ]);
    session = await browser.NewSession();
    const page = await session.Open(url);
    assert.deepEqual(await Rows(page), [['Keine Daten vorhanden']]);
    assert.equal(await Info(page), 'Keine Zeilen');
    session.AssertClean();
    await session.close();
  });
});

// Export buttons: each one does its job in the browser with the carried plug-in files.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { Eventually } from '../lib/eventually.mjs';
import { LocalFile, PublishTable } from '../lib/foldgrid.mjs';
import { Button, Csv, Download, FirstSheet, Headers, Rows, kWrapper } from '../lib/table.mjs';

const kRows = [
  ['Apple', 'Fruit', '1.20'],
  ['Beetroot', 'Vegetable', '0.85'],
  ['Cherry', 'Fruit', '4.10'],
];

const kCaptions = {
  m_strButtonColVis: 'Spalten',
  m_strButtonCopy: 'Kopieren',
  m_strButtonCsv: 'Als CSV',
  m_strButtonExcel: 'Als Excel',
  m_strButtonPdf: 'Als PDF',
  m_strButtonPrint: 'Drucken',
};

describe('Export buttons', () => {
  let browser;
  let url;
  before(async () => {
    browser = await LaunchBrowser();
    url = PublishTable('buttons', {
      m_nDataSource: 0,
      m_strFileName: LocalFile('groceries.csv', Csv(kRows)),
      m_arrColumns: ['Name|string|true|true|true|', 'Kind|string|true|true|true|', 'Price|num|true|true|true|'],
      m_bButtonColVis: 1, m_bButtonCopy: 1, m_bButtonCsv: 1, m_bButtonExcel: 1, m_bButtonPdf: 1, m_bButtonPrint: 1,
      ...kCaptions,
    });
  });
  after(() => browser.close());

  test('the buttons stand in their order with the configured captions', async () => {
    const session = await browser.NewSession();
    const page = await session.Open(url);
    assert.deepEqual(await page.locator(`${kWrapper} .dt-buttons .dt-button > span:first-child`).allTextContents(),
      ['Spalten', 'Kopieren', 'Als CSV', 'Als Excel', 'Als PDF', 'Drucken']);
    session.AssertClean();
    await session.close();
  });

  test('copy puts the table text on the clipboard', async () => {
    const session = await browser.NewSession({ permissions: ['clipboard-read', 'clipboard-write'] });
    const page = await session.Open(url);
    await Button(page, 'Kopieren').click();
    const text = await Eventually(async () => {
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      assert.match(copied, /Cherry/);
      return copied;
    });
    for (const row of [['Name', 'Kind', 'Price'], ...kRows]) assert.ok(text.includes(row.join('\t')), row.join());
    session.AssertClean();
    await session.close();
  });

  test('CSV and Excel downloads hold the rows; the PDF download is a PDF', async () => {
    const session = await browser.NewSession();
    const page = await session.Open(url);

    const csv = await Download(page, 'Als CSV');
    assert.match(csv.name, /\.csv$/);
    const csvText = csv.bytes.toString('utf8').replace(/^\uFEFF/, '');
    assert.deepEqual(csvText.split(/\r?\n/),
      [['Name', 'Kind', 'Price'], ...kRows].map((row) => row.map((cell) => `"${cell}"`).join(',')));

    const xlsx = await Download(page, 'Als Excel');
    assert.match(xlsx.name, /\.xlsx$/);
    assert.equal(xlsx.bytes.subarray(0, 2).toString('latin1'), 'PK');
    const sheet = FirstSheet(xlsx);
    for (const cell of ['Beetroot', 'Vegetable', 'Cherry']) assert.ok(sheet.includes(`<t xml:space="preserve">${cell}</t>`), cell);
    assert.match(sheet, /<c r="C5"[^>]*><v>4\.10<\/v><\/c>/);

    const pdf = await Download(page, 'Als PDF');
    assert.match(pdf.name, /\.pdf$/);
    assert.equal(pdf.bytes.subarray(0, 5).toString('latin1'), '%PDF-');
    session.AssertClean();
    await session.close();
  });

  test('the CSV download starts with the byte-order mark, so spreadsheets read "Zoë" and "東京" as UTF-8', async () => {
    const cities = [['Zoë', 'Zürich', '1'], ['東京', 'Tōkyō', '2']];
    const csvUrl = PublishTable('buttons-csv-utf8', {
      m_nDataSource: 0,
      m_strFileName: LocalFile('cities.csv', Csv(cities)),
      m_arrColumns: ['Name|string|true|true|true|', 'City|string|true|true|true|', 'Rank|num|true|true|true|'],
      m_bButtonCsv: 1,
      m_strButtonCsv: 'CSV',
    });
    const session = await browser.NewSession();
    const page = await session.Open(csvUrl);
    const csv = await Download(page, 'CSV');
    assert.deepEqual([...csv.bytes.subarray(0, 3)], [0xEF, 0xBB, 0xBF]);
    assert.deepEqual(csv.bytes.subarray(3).toString('utf8').split(/\r?\n/),
      [['Name', 'City', 'Rank'], ...cities].map((row) => row.map((cell) => `"${cell}"`).join(',')));
    session.AssertClean();
    await session.close();
  });

  test('print opens the print view with the rows', async () => {
    const session = await browser.NewSession();
    const page = await session.Open(url);
    // The print view closes itself after printing; keep it open long enough to read it.
    await page.context().addInitScript(() => {
      window.print = () => { window.printCalled = true; };
    });
    const [popup] = await Promise.all([page.waitForEvent('popup'), Button(page, 'Drucken').click()]);
    await popup.waitForSelector('table tbody tr');
    const printed = await popup.$$eval('table tbody tr', (rows) =>
      rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
    assert.deepEqual(printed, kRows);
    session.AssertClean();
    await session.close();
  });

  test('column visibility hides and shows a column', async () => {
    const session = await browser.NewSession();
    const page = await session.Open(url);
    await Button(page, 'Spalten').click();
    const kindToggle = page.locator('.dt-button-collection .dt-button', { hasText: 'Kind' });
    await kindToggle.click();
    assert.deepEqual(await Headers(page), ['Name', 'Price']);
    assert.deepEqual(await Rows(page), kRows.map(([name, , price]) => [name, price]));
    await kindToggle.click();
    assert.deepEqual(await Headers(page), ['Name', 'Kind', 'Price']);
    assert.deepEqual(await Rows(page), kRows);
    session.AssertClean();
    await session.close();
  });
});

// A German bank's account export (Windows-1252, quoted fields, a decimal comma, day-first
// dates) published with the columns read from it: on every road it sorts by amount and by
// date as values, not as text.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { LocalFile, NewTable, PublishTableFile, RunFoldgrid, ServeDataFile, kTableId } from '../lib/foldgrid.mjs';
import { Column, Loaded, SortBy } from '../lib/table.mjs';

// Booking day, value day, party, purpose, amount: in none of them does text order give
// the order of the values.
const kBookings = [
  ['15.01.2024', '15.01.2024', 'Stadtwerke München', 'Abschlag Januar', '-1.234,56'],
  ['01.02.2024', '01.02.2024', 'Bäckerei Müller', 'Karte 1234', '-7,99'],
  ['28.12.2023', '29.12.2023', 'Arbeitgeber GmbH', 'Gehalt Dezember', '3.250,00'],
  ['05.03.2024', '05.03.2024', 'Straßenbahn AG', 'Monatskarte', '-89,00'],
  ['10.11.2023', '10.11.2023', 'Finanzamt', 'Erstattung', '412,37'],
  ['02.01.2024', '02.01.2024', 'Hausverwaltung', 'Miete', '-950,00'],
  ['20.02.2024', '20.02.2024', 'Zinsen', '', '0,12'],
  ['31.01.2024', '31.01.2024', 'Versicherung', 'Jahresbeitrag', '-1.050,00'],
  ['15.01.2023', '15.01.2023', 'Größenwahn e.V.', 'Spende', '-25,00'],
];
const kTitles = ['Buchungstag', 'Valuta', 'Empfänger/Auftraggeber', 'Verwendungszweck', 'Betrag'];

const kFile = Buffer.from([kTitles, ...kBookings].map((row) => row.map((cell) => `"${cell}"`).join(';'))
  .join('\r\n') + '\r\n', 'latin1');

const kEuropean = { m_strSeparator: ';', m_bQuotedFields: 1, m_bHeaderRow: 1, m_strLangDecimal: ',', m_strLangThousands: '.' };

const Amount = (text) => Number(text.replace(/\./g, '').replace(',', '.'));
const Day = (text) => { const [d, m, y] = text.split('.'); return Date.UTC(y, m - 1, d); };
const kSorts = [
  { title: 'Betrag', column: 4, key: (row) => Amount(row[4]) },
  { title: 'Buchungstag', column: 0, key: (row) => Day(row[0]) },
];

// The column definitions a table file holds, in order.
function Columns(tableFile) {
  return RunFoldgrid(['get', tableFile, 'm_arrColumns']).split('\n').filter((line) => line.startsWith('m_arrColumns['))
    .map((line) => line.slice(line.indexOf('=') + 1));
}

describe('A European bank export', () => {
  let browser;
  const pages = {};
  let columns;
  before(async () => {
    browser = await LaunchBrowser();
    const file = LocalFile('konto.csv', kFile);
    for (const [road, largeTables] of [['local body rows', 1], ['local data', 2]]) {
      const name = `european-${largeTables}`;
      const tableFile = NewTable(name, { ...kEuropean, m_nDataSource: 0, m_strFileName: file, m_nLargeTables: largeTables },
        ['--columns-from-data']);
      columns = Columns(tableFile);
      pages[road] = PublishTableFile(name, tableFile).url;
    }
    const online = NewTable('european-online', {
      ...kEuropean, m_nDataSource: 1, m_strUrl: ServeDataFile('konto.csv', kFile), m_arrColumns: columns,
    });
    pages.fetched = PublishTableFile('european-online', online).url;
  });
  after(() => browser.close());

  test('the columns read from it are dates, text and formatted numbers', () => {
    assert.deepEqual(columns.map((column) => column.split('|').slice(0, 2)),
      [['Buchungstag', 'date'], ['Valuta', 'date'], ['Empfänger/Auftraggeber', 'string'],
        ['Verwendungszweck', 'string'], ['Betrag', 'num-fmt']]);
  });

  for (const road of ['local body rows', 'local data', 'fetched']) {
    test(`${road}: amounts and days sort as values, both ways`, async () => {
      const session = await browser.NewSession();
      const { page } = session;
      await session.Open(pages[road]);
      await Loaded(page);
      assert.deepEqual(await page.evaluate((id) => window.jQuery(`#${id}`).DataTable().settings()[0].aoColumns
        .map((column) => column.sType), kTableId),
      [`comma-date-${kTableId}`, `comma-date-${kTableId}`, 'string', 'string', `comma-num-${kTableId}`]);
      for (const { title, column, key } of kSorts) {
        const sorted = kBookings.slice().sort((a, b) => key(a) - key(b)).map((row) => row[column]);
        await SortBy(page, title);
        assert.deepEqual(await Column(page, column), sorted, title);
        await SortBy(page, title);
        assert.deepEqual(await Column(page, column), sorted.reverse(), `${title} descending`);
      }
      session.AssertClean();
      await session.close();
    });
  }
});

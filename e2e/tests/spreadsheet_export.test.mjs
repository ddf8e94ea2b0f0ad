// A spreadsheet's CSV export as designers have it: a title row, commas inside quoted names,
// doubled quotes and a line break in a note. Its columns are read and typed from the file,
// and it is published every way a CSV file reaches the page.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { LocalFile, NewTable, PublishTableFile, RunFoldgrid, ServeDataFile } from '../lib/foldgrid.mjs';
import { FilterColumn, Headers, Loaded, Rows, SortBy } from '../lib/table.mjs';

const kExport = [
  'Order,Customer,Amount,Ordered,Note',
  '1001,"Smith, John","$1,234.50",2024-03-15,"Said ""call first"""',
  '1002,Zoë Müller,$99.00,2024-01-02,"Two',
  'lines"',
  '1003,"O\'Brien, Ann","$12,000.00",2023-12-31,',
].join('\r\n') + '\r\n';

const kColumnsRead = ['Order|num|true|true|true|', 'Customer|string|true|true|true|',
  'Amount|num-fmt|true|true|true|', 'Ordered|date|true|true|true|', 'Note|string|true|true|true|'];

const kRowsByAmount = [
  ['1002', 'Zoë Müller', '$99.00', '2024-01-02', 'Two\nlines'],
  ['1001', 'Smith, John', '$1,234.50', '2024-03-15', 'Said "call first"'],
  ['1003', "O'Brien, Ann", '$12,000.00', '2023-12-31', ''],
];

const kSpreadsheetRules = { m_strSeparator: ',', m_bHeaderRow: 1, m_bQuotedFields: 1, m_bColumnFilters: 1 };

// The columns as the host program reads them from the local file.
function LocalTable(name, largeTables) {
  return NewTable(name, {
    m_nDataSource: 0, m_strFileName: LocalFile('spreadsheet_export.csv', kExport), ...kSpreadsheetRules,
    m_nLargeTables: largeTables,
  }, ['--columns-from-data']);
}

function StoredColumns(tableFile) {
  return JSON.parse(RunFoldgrid(['get', tableFile, '--json', 'm_arrColumns'])).m_arrColumns;
}

const kRoads = [
  { road: 'local body rows', table: (name) => LocalTable(name, 1) },
  { road: 'local data', table: (name) => LocalTable(name, 2) },
  {
    road: 'online', table: (name) => NewTable(name, {
      m_nDataSource: 1, m_strUrl: ServeDataFile('spreadsheet_export.csv', kExport), m_nLineEnding: 0,
      ...kSpreadsheetRules, m_arrColumns: StoredColumns(LocalTable(`${name}-columns`, 0)),
    }),
  },
];

describe('A spreadsheet export', () => {
  let browser;
  before(async () => { browser = await LaunchBrowser(); });
  after(() => browser.close());

  test('its columns are read and typed from the title row and the values', () => {
    assert.deepEqual(StoredColumns(LocalTable('spreadsheet-columns', 0)), kColumnsRead);
  });

  for (const { road, table } of kRoads) {
    test(`${road}: the quoted values are whole cells, sorted by their type and filtered by column`, async () => {
      const name = `spreadsheet-${road.replace(/\W+/g, '-')}`;
      const { url } = PublishTableFile(name, table(name));
      const session = await browser.NewSession();
      const { page } = session;
      await session.Open(url);
      await Loaded(page);
      assert.deepEqual(await Headers(page), ['Order', 'Customer', 'Amount', 'Ordered', 'Note']);
      await SortBy(page, 'Amount');
      assert.deepEqual(await Rows(page), kRowsByAmount);
      await SortBy(page, 'Ordered');
      assert.deepEqual((await Rows(page)).map((row) => row[0]), ['1003', '1002', '1001']);
      await FilterColumn(page, 'Customer', 'smith, j');
      assert.deepEqual(await Rows(page), [kRowsByAmount[1]]);
      session.AssertClean();
      await session.close();
    });
  }
});

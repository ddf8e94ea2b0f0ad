// MS Access: the rows are read at publish time through the registered ODBC driver.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { env } from '../lib/env.mjs';
import { PublishTable, TextColumns } from '../lib/foldgrid.mjs';
import { Info, Rows, Search } from '../lib/table.mjs';

const kCases = [
  {
    table: 'Customers',
    columns: TextColumns('CustomerID', 'CompanyName', 'ContactName', 'ContactTitle', 'Address', 'City', 'Region',
      'PostalCode', 'Country', 'Phone', 'Fax'),
    total: '91',
    search: 'Alfreds',
    row: ['ALFKI', 'Alfreds Futterkiste', 'Maria Anders', 'Sales Representative', 'Obere Str. 57', 'Berlin', '',
      '12209', 'Germany', '030-0074321', '030-0076545'],
  },
  {
    // The name holds a blank: the query must still find the table.
    table: 'Order Details',
    columns: TextColumns('OrderID', 'ProductID', 'UnitPrice', 'Quantity', 'Discount'),
    total: '2,155',
    search: '10248',
    rowCount: 3,
  },
  {
    table: 'Umsätze',
    columns: TextColumns('OrderID', 'CustomerID', 'EmployeeID', 'OrderDate', 'RequiredDate', 'ShippedDate', 'ShipVia',
      'Freight', 'ShipName', 'ShipAddress', 'ShipCity', 'ShipRegion', 'ShipPostalCode', 'ShipCountry'),
    total: '830',
    search: 'Mère Paillarde',
    cells: { 8: 'Mère Paillarde', 10: 'Montréal', 11: 'Québec' },
  },
];

describe('MS Access', () => {
  let browser;
  before(async () => { browser = await LaunchBrowser(); });
  after(() => browser.close());

  for (const { table, columns, total, search, row, rowCount, cells } of kCases) {
    test(`table ${table}: every record arrives with its text intact`, async () => {
      const url = PublishTable(`access-${table.replace(/\W+/g, '-')}`, {
        m_nDataSource: 3,
        m_strFileName: path.join(env.testdata, 'access', 'nwind.mdb'),
        m_strDbTable: table,
        m_arrColumns: columns,
      });
      const session = await browser.NewSession();
      const page = await session.Open(url);
      assert.match(await Info(page), new RegExp(`of ${total} entries$`));
      await Search(page, search);
      const found = await Rows(page);
      if (row) assert.deepEqual(found, [row]);
      if (rowCount) assert.equal(found.length, rowCount);
      for (const [index, text] of Object.entries(cells ?? {})) assert.equal(found[0][index], text);
      session.AssertClean();
      await session.close();
    });
  }
});

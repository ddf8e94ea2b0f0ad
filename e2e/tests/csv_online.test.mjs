// CSV (online): the page fetches the file from another server and fills the table itself.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { PublishTable, ServeDataFile } from '../lib/foldgrid.mjs';
import { Csv, Rows, kTable } from '../lib/table.mjs';

const kColumns = ['City|string|true|true|true|', 'Country|string|true|true|true|', 'Population|num|true|true|true|'];
// In the plug-in's initial order (first column, by code unit).
const kCities = [
  ['Aarhus', 'Denmark', '285273'],
  ['Zürich', 'Switzerland', '421878'],
  ['Łódź', 'Poland', '670642'],
];

// Each line ending the table offers, each with a separator other than ";".
const kCases = [
  { name: 'crlf', lineEnding: 0, lineEnd: '\r\n', separator: ',' },
  { name: 'cr', lineEnding: 1, lineEnd: '\r', separator: '|' },
  { name: 'lf', lineEnding: 2, lineEnd: '\n', separator: '\t' },
];

describe('CSV (online)', () => {
  let browser;
  before(async () => { browser = await LaunchBrowser(); });
  after(() => browser.close());

  for (const { name, lineEnding, lineEnd, separator } of kCases) {
    test(`lines ending in ${name}, fields cut at ${JSON.stringify(separator)}`, async () => {
      const url = ServeDataFile(`cities-${name}.csv`, Csv(kCities, { separator, lineEnd }));
      const pageUrl = PublishTable(`csv-online-${name}`, {
        m_nDataSource: 1, m_strUrl: url, m_nLineEnding: lineEnding, m_strSeparator: separator, m_arrColumns: kColumns,
      });
      const session = await browser.NewSession();
      const fetched = session.page.waitForRequest(url);
      const page = await session.Open(pageUrl);
      await fetched;
      assert.deepEqual(await Rows(page), kCities);
      session.AssertClean();
      await session.close();
    });
  }

  test('cells holding an address become links with the configured target', async () => {
    const lines = [['Docs', 'https://docs.example.test/start?a=1&b=2'], ['Old', 'see http://old.example.test'],
      ['Plain', 'no address here']];
    const url = ServeDataFile('links.csv', Csv(lines, { separator: ',', lineEnd: '\r\n' }));
    const session = await browser.NewSession();
    const page = await session.Open(PublishTable('csv-online-links', {
      m_nDataSource: 1, m_strUrl: url, m_strSeparator: ',', m_bDetectUrls: 1, m_strUrlTarget: '_top',
      m_arrColumns: ['Name|string|true|true|true|', 'Link|string|true|true|true|'],
    }));
    const links = await page.$$eval(`${kTable} tbody td a`, (anchors) =>
      anchors.map((a) => [a.getAttribute('href'), a.getAttribute('target'), a.textContent]));
    assert.deepEqual(links, [
      ['https://docs.example.test/start?a=1&b=2', '_top', 'https://docs.example.test/start?a=1&b=2'],
      ['see http://old.example.test', '_top', 'see http://old.example.test'],
    ]);
    assert.deepEqual((await Rows(page)).map((row) => row[1]), lines.map((line) => line[1]));
    session.AssertClean();
    await session.close();
  });
});

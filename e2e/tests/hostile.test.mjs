// Hostile input stays inert: texts with quotes, backslashes and "</script>", fetched and
// queried cells holding markup or a script address, a password and SQL statement with
// quotes and "$", and a typed "$ID$", which is no placeholder for the table's id.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { env } from '../lib/env.mjs';
import { LocalFile, PublishTable, ServeDataFile } from '../lib/foldgrid.mjs';
import { RunSql, SqlText } from '../lib/mysql.mjs';
import { Csv, Language, Loaded, Rows, kTable, kWrapper } from '../lib/table.mjs';

const kTyped = String.raw`It's "C:\temp\" </script> done`;
// The plug-in shows its texts as markup, so a typed "<" reaches it as an entity.
const kAsMarkup = kTyped.replaceAll('<', '&lt;');

const kCells = [
  '<img src=x onerror="window.pwned=\'img\'">',
  '<b>bold</b> & <i>more</i>',
  '"><svg onload="window.pwned=\'svg\'">',
  'https://evil.example.test/"><img src=x onerror="window.pwned=\'link\'">',
];

const kDatabase = 'fg_hostile';
const kUser = 'fg_quoted';
const kPassword = String.raw`pa'ss"$word\x$ID$`;

async function AssertNothingRan(page) {
  await page.waitForLoadState('load');
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => window.pwned), undefined, 'a hostile value ran');
  assert.equal(await page.$$eval(`${kTable} tbody img, ${kTable} tbody svg, ${kTable} tbody b`, (e) => e.length), 0);
}

// The link cell's anchor carries the raw value as address and text; everything else is plain text.
async function AssertCellsInert(page) {
  await AssertNothingRan(page);
  const cells = (await Rows(page)).map((row) => row[1]);
  assert.deepEqual(cells.slice().sort(), kCells.slice().sort());
  const anchors = await page.$$eval(`${kTable} tbody a`, (links) => links.map((a) => [a.getAttribute('href'), a.textContent]));
  assert.deepEqual(anchors, [[kCells[3], kCells[3]]]);
}

describe('Hostile input', () => {
  let browser;
  before(async () => {
    browser = await LaunchBrowser();
    RunSql(`
      DROP DATABASE IF EXISTS ${kDatabase};
      CREATE DATABASE ${kDatabase} CHARACTER SET utf8mb4;
      CREATE TABLE ${kDatabase}.notes (id INT PRIMARY KEY, label VARCHAR(40), note VARCHAR(200)) CHARACTER SET utf8mb4;
      INSERT INTO ${kDatabase}.notes VALUES
        ${kCells.map((cell, i) => `(${i + 1}, ${SqlText(`cell ${i + 1}`)}, ${SqlText(cell)})`).join(',\n')},
        (10, 'dollar', 'worth $total'), (11, 'quoted', 'say "hi" to O''Brien'), (12, 'path', 'C:\\\\temp');
      CREATE OR REPLACE USER ${SqlText(kUser)}@'127.0.0.1' IDENTIFIED BY ${SqlText(kPassword)};
      GRANT SELECT ON ${kDatabase}.* TO ${SqlText(kUser)}@'127.0.0.1';
    `);
  });
  after(() => browser.close());

  test('a language text and a button caption with a quote, a backslash and "</script>" show as typed', async () => {
    const url = PublishTable('hostile-texts', {
      m_nDataSource: 0,
      m_strFileName: LocalFile('hostile-texts.csv', Csv([['a', 'b']])),
      m_arrColumns: ['One|string|true|true|true|', 'Two|string|true|true|true|'],
      m_strLangSearch: kTyped,
      m_bButtonCopy: 1,
      m_strButtonCopy: kTyped,
    });
    const session = await browser.NewSession();
    const page = await session.Open(url);
    assert.equal((await Language(page)).sSearch, kAsMarkup);
    assert.equal((await page.textContent(`${kWrapper} .dataTables_filter label`)).trim(), kTyped);
    assert.equal(await page.textContent(`${kWrapper} .dt-buttons .dt-button`), kTyped);
    assert.equal(await page.evaluate(() => window.pwned), undefined);
    session.AssertClean();
    await session.close();
  });

  for (const [form, largeTables] of [['body rows', 1], ['data', 2]]) {
    test(`${form}: a typed "$ID$" in a local cell and a language text shows as typed`, async () => {
      const url = PublishTable(`typed-id-${largeTables}`, {
        m_nDataSource: 0,
        m_strFileName: LocalFile('typed-id.csv', Csv([['a$ID$b', '$ID$ID$']])),
        m_arrColumns: ['One|string|true|true|true|', 'Two|string|true|true|true|'],
        m_nLargeTables: largeTables,
        m_strLangSearch: 'Find $ID$:',
        m_strLangInfo: '_START_ of _TOTAL_ ($ID$)',
      });
      const session = await browser.NewSession();
      const page = await session.Open(url);
      assert.deepEqual(await Rows(page), [['a$ID$b', '$ID$ID$']]);
      assert.equal((await page.textContent(`${kWrapper} .dataTables_filter label`)).trim(), 'Find $ID$:');
      assert.equal(await page.textContent(`${kWrapper} .dataTables_info`), '1 of 1 ($ID$)');
      session.AssertClean();
      await session.close();
    });
  }

  test('a column priority with a quote and flags other than "true" or "false" leave a working table', async () => {
    const url = PublishTable('hostile-columns', {
      m_nDataSource: 0,
      m_strFileName: LocalFile('hostile-columns.csv', Csv([['b', '2'], ['a', '1']])),
      m_arrColumns: [String.raw`One|string|ture|True||1'); window.pwned = 'priority'; ('`, 'Two|num|false'],
    });
    const session = await browser.NewSession();
    const page = await session.Open(url);
    await AssertNothingRan(page);
    assert.deepEqual(await Rows(page), [['a', '1'], ['b', '2']]);
    const flags = await page.evaluate((table) => window.jQuery(table).DataTable().settings()[0].aoColumns
      .map((column) => [column.bSortable, column.bSearchable, column.bVisible]), kTable);
    assert.deepEqual(flags, [[true, true, true], [false, true, true]]);
    session.AssertClean();
    await session.close();
  });

  // The two sources whose cells the visitor's browser fetches, from a file on another server.
  const kFetched = [
    {
      name: 'CSV (online)',
      Settings: (name, rows) => ({
        m_nDataSource: 1,
        m_strUrl: ServeDataFile(`${name}.csv`, Csv(rows, { separator: '\t', lineEnd: '\r\n' })),
        m_strSeparator: '\t',
      }),
    },
    {
      name: 'Ajax / JSON',
      // A fixed answer to the first request serves as the endpoint.
      Settings: (name, rows) => ({
        m_nDataSource: 4,
        m_strUrl: ServeDataFile(`${name}.json`,
          JSON.stringify({ draw: 1, recordsTotal: rows.length, recordsFiltered: rows.length, data: rows })),
      }),
    },
  ];

  for (const { name, Settings } of kFetched) {
    const slug = name.replace(/\W+/g, '-').toLowerCase();

    test(`${name}: fetched cells holding markup show as text and run nothing`, async () => {
      const url = PublishTable(`hostile-${slug}`, {
        ...Settings(`hostile-${slug}`, kCells.map((cell, i) => [`cell ${i + 1}`, cell])),
        m_bDetectUrls: 1,
        m_arrColumns: ['Label|string|true|true|true|', 'Note|string|true|true|true|'],
      });
      const session = await browser.NewSession();
      const page = await session.Open(url);
      await Loaded(page);
      await AssertCellsInert(page);
      session.AssertClean();
      await session.close();
    });

    test(`${name}: a script address stays text under target _self; a web address opens`, async () => {
      const landing = ServeDataFile(`landing-${slug}.html`, '<!DOCTYPE html><title>landed</title>');
      const rows = [['1 script', "javascript:window.pwned='script'//http://x.test"], ['2 web', landing]];
      const url = PublishTable(`hostile-script-${slug}`, {
        ...Settings(`hostile-script-${slug}`, rows),
        m_bDetectUrls: 1,
        m_strUrlTarget: '_self',
        m_arrColumns: ['Label|string|true|true|true|', 'Address|string|true|true|true|'],
      });
      const session = await browser.NewSession();
      const page = await session.Open(url);
      await Loaded(page);
      assert.deepEqual(await Rows(page), rows);
      const cells = `${kTable} > tbody > tr > td:nth-child(2)`;
      assert.deepEqual(await page.$$eval(cells, (tds) => tds.map((td) => td.querySelectorAll('a').length)), [0, 1]);
      await page.click(`${kTable} > tbody > tr:nth-child(1) > td:nth-child(2)`);
      await AssertNothingRan(page);
      assert.equal(page.url(), url);
      await Promise.all([page.waitForURL(landing), page.click(`${kTable} > tbody > tr:nth-child(2) a`)]);
      session.AssertClean();
      await session.close();
    });
  }

  const kMySql = {
    m_nDataSource: 2,
    get m_strMySqlServer() { return `127.0.0.1:${env.mysqlPort}`; },
    m_strMySqlUser: kUser,
    m_strMySqlPassword: kPassword,
    m_strMySqlDatabase: kDatabase,
    m_strMySqlTable: 'notes',
    m_arrColumns: ['Label|string|true|true|true|', 'Note|string|true|true|true|'],
  };

  test('MySQL cells holding markup show as text and run nothing, through a password with quotes, "$" and "$ID$"', async () => {
    const url = PublishTable('hostile-mysql', {
      ...kMySql, m_strMySqlFields: 'label, note', m_strMySqlFilter: 'id < 10', m_bDetectUrls: 1,
    });
    const session = await browser.NewSession();
    const page = await session.Open(url);
    await AssertCellsInert(page);
    session.AssertClean();
    await session.close();
  });

  test('a custom SQL statement with quotes, "$" and a backslash is the statement sent', async () => {
    const url = PublishTable('hostile-sql', {
      ...kMySql,
      m_strCustomSql: String.raw`SELECT label, note FROM notes WHERE note = 'worth $total' OR note = "say ""hi"" to O'Brien" OR note = 'C:\\temp'`,
    });
    const session = await browser.NewSession();
    const page = await session.Open(url);
    assert.deepEqual(await Rows(page), [
      ['dollar', 'worth $total'],
      ['path', 'C:\\temp'],
      ['quoted', 'say "hi" to O\'Brien'],
    ]);
    session.AssertClean();
    await session.close();
  });
});

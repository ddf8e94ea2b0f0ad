// CSV (online): the page fetches the file from another server while the table is created,
// cuts it into rows and hands them to the table as data.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser, kPhone } from '../lib/browser.mjs';
import { env } from '../lib/env.mjs';
import { LocalFile, NewTable, PublishTable, PublishTableFile, ServeDataFile, kTableId } from '../lib/foldgrid.mjs';
import { Csv, Download, FirstSheet, Headers, Info, Loaded, Paginate, Rows, Search, SortBy, kTable, kWrapper } from '../lib/table.mjs';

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

// Opens a page and records the plug-in's warnings, which it shows as alerts.
async function OpenLoaded(session, url) {
  const alerts = [];
  session.page.on('dialog', (dialog) => { alerts.push(dialog.message()); dialog.dismiss().catch(() => {}); });
  await session.Open(url);
  await Loaded(session.page);
  return alerts;
}

// ---- Many rows -------------------------------------------------------------------------

const kRowCount = 2500;
const kMonths = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
const kDay = 24 * 3600 * 1000;

// Order numbers, days and amounts are each a permutation, so every sort has one answer,
// and none of them sorts as text the way it sorts as its type.
function Order(k) {
  const order = ((k * 7919) % kRowCount) + 1;
  const date = new Date(Date.UTC(2015, 0, 1) + ((k * 37) % kRowCount) * kDay);
  const cents = (k * 4093) % 250000;
  return {
    order,
    time: date.getTime(),
    cents,
    cells: [
      String(order),
      `Kunde ${String(k).padStart(4, '0')}`,
      `${kMonths[date.getUTCMonth()]} ${date.getUTCDate()}, ${date.getUTCFullYear()}`,
      `$${(cents / 100).toLocaleString('en-US', { minimumFractionDigits: 2 })}`,
      `https://shop.example.test/orders/${order}`,
      k % 2 ? 'odd' : 'even',
    ],
  };
}

const kOrders = Array.from({ length: kRowCount }, (_, k) => Order(k));
// Title, type and priority (the highest number folds away first).
const kOrderColumns = [['Order', 'num', 1], ['Customer', 'string', 2], ['Date', 'date', 3], ['Amount', 'num-fmt', 4],
  ['Link', 'string', 6], ['Parity', 'string', 5]];

const CellsBy = (key, dir) => kOrders.slice().sort((a, b) => (dir === 'asc' ? a[key] - b[key] : b[key] - a[key]))
  .slice(0, 3).map((o) => o.cells);

// ---- Quoted fields ---------------------------------------------------------------------

const Utf16 = (text) => Buffer.concat([Buffer.from([0xFF, 0xFE]), Buffer.from(text, 'utf16le')]);

// Files as spreadsheets write them and as they go wrong, with the cells of a table of three
// columns: the unit tests' table of cases, whose files the local reader gives the same cells.
const kQuotedCases = [
  { name: 'separator inside quotes', file: '"a;b";c;"d;e;f"\r\n', rows: [['a;b', 'c', 'd;e;f']] },
  { name: 'doubled quotes', file: '"say ""hi""";"""";"""x"""\r\n', rows: [['say "hi"', '"', '"x"']] },
  { name: 'CRLF inside quotes', file: '"one\r\ntwo";b;c\r\nd;e;f\r\n', rows: [['one\ntwo', 'b', 'c'], ['d', 'e', 'f']] },
  { name: 'LF inside quotes', file: '"one\ntwo\nthree";b;"c\n""d"""\r\n', rows: [['one\ntwo\nthree', 'b', 'c\n"d"']] },
  { name: 'empty quoted fields', file: '"";"";x\r\n"";"";""\r\n', rows: [['', '', 'x'], ['', '', '']] },
  { name: 'a quote inside an unquoted field', file: '5" disk;a"b"c;x""y\r\n', rows: [['5" disk', 'a"b"c', 'x""y']] },
  { name: 'blanks around quotes', file: 'a; "b" ;\t"c"\t\r\n"x" y;"a"b;w\r\n', rows: [['a', 'b', 'c'], ['x y', 'ab', 'w']] },
  { name: 'a quote that never closes', file: 'a;b;"c;d\r\ne""f\r\n', rows: [['a', 'b', 'c;d\ne"f']] },
  {
    name: 'UTF-16 with quotes',
    file: Utf16('"Köln; Nord";"東京";"a ""b"""\r\n"x\r\ny";😀;z\r\n'),
    rows: [['Köln; Nord', '東京', 'a "b"'], ['x\ny', '😀', 'z']],
  },
  {
    name: 'a separator beyond ASCII', separator: '§', file: '"a§b"§c§"d\ne"\r\n', rows: [['a§b', 'c', 'd\ne']],
  },
  {
    name: 'commas and records ending in LF', separator: ',', lineEnding: 2,
    file: 'a,"b,\r\nc",d\ne,f,g\n', rows: [['a', 'b,\nc', 'd'], ['e', 'f', 'g']],
  },
  {
    name: 'a title row that spans lines', header: true,
    file: '"Multi\nline";"B";"C"\r\n1;"2";3\r\n', rows: [['1', '2', '3']],
  },
];

// The same file through each reader: fetched by the page, and read locally into body rows
// and into data. Sorting is off, so the rows keep the file's order.
const kRoads = [
  { road: 'fetched', settings: (c, name) => ({ m_nDataSource: 1, m_strUrl: ServeDataFile(`${name}.csv`, c.file) }) },
  { road: 'local body rows', settings: (c, name) => ({ m_nDataSource: 0, m_strFileName: LocalFile(`${name}.csv`, c.file), m_nLargeTables: 1 }) },
  { road: 'local data', settings: (c, name) => ({ m_nDataSource: 0, m_strFileName: LocalFile(`${name}.csv`, c.file), m_nLargeTables: 2 }) },
];

// Publishes the file of case c on every road; each must give the case's rows, as read(page)
// reads them, and the plug-in no warning.
async function CheckEveryRoad(session, c, prefix, read) {
  for (const { road, settings } of kRoads) {
    const name = `${prefix}-${road.replace(/\W+/g, '-')}`;
    const url = PublishTable(name, {
      ...settings(c, name), m_bQuotedFields: c.quoted ? 1 : 0, m_bHeaderRow: c.header ? 1 : 0,
      m_strSeparator: c.separator ?? ';', m_nLineEnding: c.lineEnding ?? 0,
      m_arrColumns: Array(c.columns ?? 3).fill('C|string|true|true|true|'), m_bOrdering: 0,
    });
    assert.deepEqual(await OpenLoaded(session, url), [], road);
    assert.deepEqual(await read(session.page), c.rows, road);
  }
}

// A test of each case's file on every road, named "NAME: claim".
function DescribeEveryRoad(title, cases, { claim, prefix, read, extra = {} }) {
  describe(title, () => {
    let browser;
    before(async () => { browser = await LaunchBrowser(); });
    after(() => browser.close());

    cases.forEach((c, i) => {
      test(`${c.name}: ${claim}`, async () => {
        const session = await browser.NewSession();
        await CheckEveryRoad(session, { ...c, ...extra }, `${prefix}-${i}`, read);
        session.AssertClean();
        await session.close();
      });
    });
  });
}

DescribeEveryRoad('Quoted fields', kQuotedCases,
  { claim: 'every reader gives the same cells', prefix: 'quoted', read: Rows, extra: { quoted: true } });

// ---- Files of every kind ---------------------------------------------------------------

const Fixture = (name) => fs.readFileSync(new URL(`../../tests/fixtures/csv/${name}`, import.meta.url));
const Latin1 = (text) => Buffer.from(text, 'latin1');

// Files as they come from elsewhere, with the cells every road gives: the unit tests' table.
const kFileCases = [
  {
    name: 'blanks around the separators', separator: ',', file: 'Riverside, NJ, 08075\r\nCamden , NJ , 08101 \r\n',
    rows: [['Riverside', 'NJ', '08075'], ['Camden', 'NJ', '08101']],
  },
  {
    name: 'records shorter than the columns', separator: ',', columns: 4, file: '1,2\r\n'.repeat(48) + '\r\n1,2\n3',
    rows: [...Array(49).fill(['1', '2', '', '']), ['3', '', '', '']],
  },
  {
    name: 'Windows-1252', file: Fixture('cp1252.csv'),
    rows: [['€', '‚ƒ„…†‡ˆ‰Š‹ŒŽ', '‘’“”•–—˜™š›œžŸ'], ['Müller', 'Été', '\u0081\u008D\u008F\u0090\u009D']],
  },
  {
    name: 'Windows-1252 with titles', header: true, file: Latin1('Fund;Style\r\nMicrocap® Value;Small\r\nStraße;Fähre über\r\n'),
    rows: [['Microcap® Value', 'Small', ''], ['Straße', 'Fähre über', '']],
  },
  { name: 'UTF-8 with its mark', file: Fixture('utf8_mark.csv'), rows: [['Größe', '€', ''], ['Æble', 'naïve', '']] },
  { name: 'UTF-8 and Windows-1252 in one file', file: Buffer.from([...Buffer.from('Café;Caf'), 0xE9]), rows: [['Café', 'Café', '']] },
  {
    name: 'UTF-16LE with its mark', file: Fixture('utf16_mark.csv'),
    rows: [['Name', 'Stadt', ''], ['Jürgen', 'Köln', ''], ['😀', '東京', '']],
  },
  { name: 'UTF-16 without a mark, read up to its first zero byte', file: Fixture('utf16_no_mark.csv'), rows: [['a', '', '']] },
  { name: 'a zero byte', file: Fixture('zero_byte.csv'), rows: [['before', 'zero', ''], ['still', '', '']] },
  { name: 'blank lines', file: Fixture('blank_lines.csv'), rows: [['one', 'two', ''], ['three', 'four', '']] },
  {
    name: 'quoted, ragged, a quote that never closes', separator: ',', quoted: true,
    file: '"Riverside", NJ ,"08075"\r\n"a"\r\n  \r\n"unclosed, x   \r\n  y  ',
    rows: [['Riverside', 'NJ', '08075'], ['a', '', ''], ['unclosed, x   \n  y', '', '']],
  },
];

// The cells as the plug-in holds them, shown as text: the markup of a body cell, the text
// of a fetched one.
function HeldCells(page) {
  return page.evaluate((id) => {
    const table = window.jQuery(`#${id}`).DataTable();
    const shown = document.createElement('div');
    return table.rows({ order: 'index' }).indexes().toArray().map((row) =>
      table.row(row).data().map((_, column) => {
        shown.innerHTML = table.cell(row, column).render('display');
        return shown.textContent;
      }));
  }, kTableId);
}

DescribeEveryRoad('Files of every kind', kFileCases, { claim: 'every road gives the same cells', prefix: 'file', read: HeldCells });

// Two online tables whose scripts a host puts into one ready function, each with its own
// file, separator and line ending.
describe('Two online tables on one page', () => {
  let browser;
  before(async () => { browser = await LaunchBrowser(); });
  after(() => browser.close());

  test('each fetches and cuts its own file', async () => {
    const tables = [
      { id: 'grid1', separator: ',', lineEnding: 0, rows: [['Oslo, Norway', '1'], ['Bergen, Norway', '2']] },
      { id: 'grid2', separator: '|', lineEnding: 2, rows: [['Riga', 'Latvia'], ['Tartu', 'Estonia'], ['Narva', 'Estonia']] },
    ];
    const pages = tables.map((t) => {
      const file = t.separator === ','
        ? t.rows.map(([city, n]) => `"${city}",${n}`).join('\r\n') + '\r\n'
        : t.rows.map((row) => row.join('|')).join('\n') + '\n';
      const tableFile = NewTable(`two-tables-${t.id}`, {
        m_nDataSource: 1, m_strUrl: ServeDataFile(`two-tables-${t.id}.csv`, file), m_strSeparator: t.separator,
        m_nLineEnding: t.lineEnding, m_bQuotedFields: t.separator === ',' ? 1 : 0, m_bOrdering: 0,
        m_arrColumns: ['First|string|true|true|true|', 'Second|string|true|true|true|'],
      });
      return PublishTableFile(`two-tables-${t.id}`, tableFile, t.id);
    });
    // The second table's style, markup and ready script go into the first one's page.
    const [first, second] = pages.map((page) => fs.readFileSync(page.file, 'utf8'));
    const Part = (html, open, close) => html.slice(html.indexOf(open) + open.length, html.indexOf(close, html.indexOf(open)));
    const kReady = '$(document).ready(function() {\r\n';
    const style = Part(second, '<style type="text/css">\r\n', '</style>');
    const markup = Part(second, '<body>\r\n', '<script type="text/javascript">\r\n' + kReady);
    const script = Part(second, kReady, '});\r\n</script>');
    const both = first
      .replace('</style>', () => style + '</style>')
      .replace('<script type="text/javascript">\r\n' + kReady, () => markup + '<script type="text/javascript">\r\n' + kReady)
      .replace(/\}\);\r\n<\/script>\r\n<\/body>/, () => script + '});\r\n</script>\r\n</body>');
    fs.writeFileSync(pages[0].file, both);

    const session = await browser.NewSession();
    const { page } = session;
    await session.Open(pages[0].url);
    for (const t of tables) {
      await page.waitForFunction((id) => $.fn.dataTable.isDataTable(`#${id}`) &&
        $(`#${id}`).DataTable().settings()[0]._bInitComplete, t.id);
      const rows = await page.$$eval(`#${t.id} > tbody > tr`, (trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
      assert.deepEqual(rows, t.rows, t.id);
    }
    session.AssertClean();
    await session.close();
  });
});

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
      assert.deepEqual(await OpenLoaded(session, pageUrl), []);
      await fetched;
      assert.deepEqual(await Rows(session.page), kCities);
      session.AssertClean();
      await session.close();
    });
  }

  test('every line that is not blank is a row, however short; short rows are filled, long ones cut', async () => {
    const lines = ['abc', 'abcd', 'Tiny', '', 'Oslo;Norway', 'Riga;Latvia;614618;extra;more', '   ', 'Bergen;;', 'x'];
    const url = ServeDataFile('ragged.csv', lines.join('\r\n'));
    const pageUrl = PublishTable('csv-online-ragged', { m_nDataSource: 1, m_strUrl: url, m_arrColumns: kColumns });
    const session = await browser.NewSession();
    assert.deepEqual(await OpenLoaded(session, pageUrl), []);
    assert.deepEqual(await Rows(session.page), [
      ['abc', '', ''], ['abcd', '', ''], ['Bergen', '', ''], ['Oslo', 'Norway', ''], ['Riga', 'Latvia', '614618'],
      ['Tiny', '', ''], ['x', '', ''],
    ]);
    session.AssertClean();
    await session.close();
  });

  test('cells that begin with a web address become links with the configured target', async () => {
    const lines = [['Docs', 'https://docs.example.test/start?a=1&b=2'], ['Loud', '  HTTP://LOUD.example.test/'],
      ['Old', 'see http://old.example.test'], ['Plain', 'no address here']];
    const url = ServeDataFile('links.csv', Csv(lines, { separator: ',', lineEnd: '\r\n' }));
    const session = await browser.NewSession();
    await OpenLoaded(session, PublishTable('csv-online-links', {
      m_nDataSource: 1, m_strUrl: url, m_strSeparator: ',', m_bDetectUrls: 1, m_strUrlTarget: '_top',
      m_arrColumns: ['Name|string|true|true|true|', 'Link|string|true|true|true|'],
    }));
    const links = await session.page.$$eval(`${kTable} tbody td a`, (anchors) =>
      anchors.map((a) => [a.getAttribute('href'), a.getAttribute('target'), a.textContent]));
    assert.deepEqual(links, [
      ['https://docs.example.test/start?a=1&b=2', '_top', 'https://docs.example.test/start?a=1&b=2'],
      ['HTTP://LOUD.example.test/', '_top', 'HTTP://LOUD.example.test/'],
    ]);
    // Trimmed, as a local file's cells are.
    assert.deepEqual((await Rows(session.page)).map((row) => row[1]), lines.map((line) => line[1].trim()));
    session.AssertClean();
    await session.close();
  });

  test('the table stands with its loading text while the file is on its way', async () => {
    const url = ServeDataFile('held.csv', Csv(kCities, { lineEnd: '\r\n' }));
    const pageUrl = PublishTable('csv-online-held', {
      m_nDataSource: 1, m_strUrl: url, m_arrColumns: kColumns, m_strLangLoadingRecords: 'Lädt …',
    });
    const session = await browser.NewSession();
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await session.context.route(url, async (route) => { await held; await route.continue(); });
    await session.Open(pageUrl);
    assert.equal(await session.page.textContent(`${kTable} td.dataTables_empty`), 'Lädt …');
    release();
    await Loaded(session.page);
    assert.deepEqual(await Rows(session.page), kCities);
    session.AssertClean();
    await session.close();
  });

  test('a file that cannot be fetched leaves the table with its empty-table text', async () => {
    const kUnreachable = { missing: `${env.dataOrigin}/data/missing.csv`, closed: 'http://127.0.0.1:9/closed.csv' };
    for (const [name, url] of Object.entries(kUnreachable)) {
      const pageUrl = PublishTable(`csv-online-${name}`, {
        m_nDataSource: 1, m_strUrl: url, m_arrColumns: kColumns, m_strLangEmptyTable: 'Keine Daten',
      });
      const session = await browser.NewSession();
      assert.deepEqual(await OpenLoaded(session, pageUrl), [], url);
      assert.equal(await session.page.textContent(`${kTable} td.dataTables_empty`), 'Keine Daten', url);
      assert.equal(await Info(session.page), 'Showing 0 to 0 of 0 entries', url);
      // The browser itself reports the failed request; nothing else may go wrong.
      assert.ok(session.problems.every((problem) => /Failed to load resource/.test(problem)), session.problems.join('\n'));
      await session.close();
    }
  });

  describe(`${kRowCount.toLocaleString('en')} rows`, () => {
    let url;
    before(() => {
      const file = ServeDataFile('orders.csv', Csv(kOrders.map((o) => o.cells), { separator: ';', lineEnd: '\r\n' }));
      url = PublishTable('csv-online-orders', {
        m_nDataSource: 1, m_strUrl: file, m_strSeparator: ';', m_nLineEnding: 0,
        m_arrColumns: kOrderColumns.map(([title, type, priority]) => `${title}|${type}|true|true|true|${priority}`),
        m_bDetectUrls: 1, m_strUrlTarget: '_blank', m_nPagingType: 5, m_bStateSave: 1, m_bSelectableRows: 1,
        m_bButtonCsv: 1, m_bButtonExcel: 1,
      });
    });

    test('every row is reachable: the total, paging, search and typed sorting', async () => {
      const session = await browser.NewSession();
      const { page } = session;
      assert.deepEqual(await OpenLoaded(session, url), []);
      assert.equal(await Info(page), 'Showing 1 to 10 of 2,500 entries');
      await Paginate(page, 'Last');
      assert.equal(await Info(page), 'Showing 2,491 to 2,500 of 2,500 entries');
      assert.deepEqual((await Rows(page)).at(-1), kOrders.find((o) => o.order === kRowCount).cells);
      // As a phrase: the words alone are also in other rows.
      await Search(page, '"Kunde 1234"');
      assert.equal(await Info(page), 'Showing 1 to 1 of 1 entries (filtered from 2,500 total entries)');
      assert.deepEqual(await Rows(page), [kOrders[1234].cells]);
      await Search(page, '');
      const sorts = [['Order', 'order'], ['Date', 'time'], ['Amount', 'cents']];
      for (const [title, key] of sorts) {
        for (const dir of ['asc', 'desc']) {
          await SortBy(page, title);
          // The first click on the first column turns its initial ascending order round.
          const expected = title === 'Order' ? (dir === 'asc' ? 'desc' : 'asc') : dir;
          assert.deepEqual((await Rows(page)).slice(0, 3), CellsBy(key, expected), `${title} ${expected}`);
        }
      }
      session.AssertClean();
      await session.close();
    });

    test('at phone width the columns of lowest priority fold into a child row, links included', async () => {
      const session = await browser.NewSession({ viewport: kPhone });
      const { page } = session;
      await OpenLoaded(session, url);
      const shown = await Headers(page);
      assert.ok(!shown.includes('Link') && shown.includes('Order'), `shown: ${shown}`);
      await page.click(`${kTable} > tbody > tr:first-child > td.dtr-control`);
      await page.waitForSelector(`${kTable} > tbody > tr.child`);
      const link = await page.$eval(`${kTable} > tbody > tr.child a`, (a) => [a.getAttribute('href'), a.getAttribute('target')]);
      assert.deepEqual(link, ['https://shop.example.test/orders/1', '_blank']);
      session.AssertClean();
      await session.close();
    });

    test('state save brings back search and page; rows are selectable', async () => {
      const session = await browser.NewSession();
      const { page } = session;
      await OpenLoaded(session, url);
      await Search(page, '"Kunde 00"');
      await Paginate(page, '3');
      const info = 'Showing 21 to 30 of 100 entries (filtered from 2,500 total entries)';
      assert.equal(await Info(page), info);
      await page.reload();
      await Loaded(page);
      assert.equal(await Info(page), info);
      assert.equal(await page.inputValue(`${kWrapper} .dataTables_filter input`), '"Kunde 00"');
      const row = `${kTable} > tbody > tr:nth-child(2)`;
      const Selected = () => page.$eval(row, (tr) => tr.classList.contains('selected'));
      await page.click(`${row} > td:nth-child(2)`);
      assert.equal(await Selected(), true);
      await page.click(`${row} > td:nth-child(2)`);
      assert.equal(await Selected(), false);
      session.AssertClean();
      await session.close();
    });

    test('the CSV and Excel exports hold every row', async () => {
      const session = await browser.NewSession();
      const { page } = session;
      await OpenLoaded(session, url);
      const csv = fs.readFileSync((await Download(page, 'CSV')).file, 'utf8').replace(/^\uFEFF/, '').split(/\r?\n/);
      assert.equal(csv.length, kRowCount + 1);
      assert.equal(csv[0], kOrderColumns.map(([title]) => `"${title}"`).join(','));
      assert.deepEqual(csv.slice(1).map((line) => line.replace(/^"|"$/g, '').split('","')).sort(),
        kOrders.map((o) => o.cells).sort());
      const sheet = FirstSheet(await Download(page, 'Excel'));
      const rows = sheet.match(/<row /g).length;
      assert.equal(rows, kRowCount + 2, 'the title, the header and every row');
      for (const o of [kOrders[0], kOrders[kRowCount - 1]]) {
        assert.ok(sheet.includes(`<t xml:space="preserve">${o.cells[4]}</t>`), o.cells[4]);
      }
      session.AssertClean();
      await session.close();
    });
  });
});

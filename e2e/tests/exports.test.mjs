// The export buttons' own programs: the same bytes as the plug-in's exports, the processing
// text while a large export runs, and a PDF or print view refused where the table is too
// large for it. "The plug-in's exports" are the same page with our programs cut out.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { env } from '../lib/env.mjs';
import { ExportButton, Exported, WatchExports, kExportKinds } from '../lib/export_capture.mjs';
import { WithoutExportPrograms } from '../lib/export_forms.mjs';
import { LocalFile, PublishTable, ServeDataFile, TextColumns } from '../lib/foldgrid.mjs';
import { Loaded, Saved, Search } from '../lib/table.mjs';

// Cells the strip and decode steps treat differently: markup, references known and unknown,
// line breaks of every kind, blanks at either end, links, quotes, non-ASCII, control
// characters, numbers that the workbook styles, and empty cells.
const kAwkward = [
  ['Text', 'Markup', 'Number', 'Link', 'Notes'],
  ['plain', '<b>bold</b> & </script>', '1', 'http://example.com/?a=1&b=2', '  padded  '],
  ['He said "hi"', '&amp; &lt; &copy; &#39; &notit; AT&T &apos;&quot;&gt;', '-7', '  https://x.test/  ', 'line one\nline two'],
  ["O'Neil", 'a < b and a </textarea b', '$1,234.50', 'javascript:alert(1)', 'crlf one\r\ntwo'],
  ['Ünïcödé 東京 😀', '<!-- c --> x <i class="a">i</i>', '0123', 'www.nolink.test', 'lone\rcr'],
  ['', '<script>alert(1)</script>y', '12%', 'https://x.test/a"b<c>', '\u00a0nb\u00a0'],
  ['\tx\t', ']]> x xmlns="" y', '2024-02-29', '', 'a\u2028b'],
  ['=SUM(A1)', '&#128; &#0; &#x1F600; &nbsp; &#x41;&#65', '(1,234)', 'http://', '\x01ctl\x7f'],
  ['€5', '£3,00', '1e5', '3.14', '-0.50'],
  ['<a href="x">two</a> <a>links</a>', '&lt;b&gt;shown&lt;/b&gt;', '1.5%', 'HTTPS://UPPER.test', '\uFEFFmark'],
];
const kColumns = TextColumns('Text', 'Markup', 'Number', 'Link', 'Notes');

const Quoted = (rows) => rows.map((row) => row.map((cell) => `"${cell.replace(/"/g, '""')}"`).join(',')).join('\r\n') + '\r\n';

const kAwkwardSettings = {
  m_strSeparator: ',', m_bQuotedFields: 1, m_bHeaderRow: 1, m_bDetectUrls: 1, m_arrColumns: kColumns,
  m_bButtonColVis: 1, m_bButtonCopy: 1, m_bButtonCsv: 1, m_bButtonExcel: 1, m_bButtonPdf: 1, m_bButtonPrint: 1,
};

// Every data form a table's rows reach the page in.
const kForms = [
  {
    form: 'local body rows',
    settings: () => ({ m_nDataSource: 0, m_nLargeTables: 1, m_strFileName: AwkwardFile() }),
    holds: { csv: '"He said ""hi""","& < \u00a9 \' \u00ac' },
  },
  {
    form: 'local data',
    settings: () => ({ m_nDataSource: 0, m_nLargeTables: 2, m_strFileName: AwkwardFile() }),
    holds: { csv: '"He said ""hi""","& < \u00a9 \' \u00ac' },
  },
  {
    form: 'CSV (online)',
    settings: () => ({ m_nDataSource: 1, m_nLineEnding: 0, m_strUrl: ServeDataFile('awkward.csv', Quoted(kAwkward)) }),
    holds: { csv: '"<a href=""x"">two</a> <a>links</a>","&lt;b&gt;shown&lt;/b&gt;"' },
  },
  {
    form: 'Access above 1,000 rows',
    settings: () => ({
      m_nDataSource: 3, m_strFileName: path.join(env.testdata, 'access', 'nwind.mdb'), m_strDbTable: 'Order Details',
      m_bQuotedFields: 0, m_bHeaderRow: 0,
      m_arrColumns: TextColumns('OrderID', 'ProductID', 'UnitPrice', 'Quantity', 'Discount'),
    }),
    holds: { csv: '"10248","11"' },
  },
  {
    // Group headings are drawn among the rows, never part of them: no export holds one.
    form: 'grouped rows with colour rules',
    settings: () => ({
      m_nDataSource: 0, m_nLargeTables: 2, m_strFileName: AwkwardFile(), m_nGroupColumn: 2,
      m_arrColorRules: ['Number|lt|0|#FF0000||1|cell', '*|contains|x||#FFE4B5|0|row'],
    }),
    holds: { csv: '"He said ""hi"""' },
    lacks: { csv: '-7 (1)', copy: '-7 (1)' },
  },
  {
    // The buttons' own options, as a designer may give them in the extra options: messages,
    // footers (the column filters' row), empty cells, an autofilter, a sheet name, and a copy
    // hook whose text holds NUL and carriage returns.
    form: 'buttons with options of their own',
    settings: () => ({
      m_nDataSource: 0, m_nLargeTables: 2, m_strFileName: AwkwardFile(), m_bColumnFilters: 1,
      m_strExtraOptions: "buttons: [{ extend: 'copy', messageTop: 'Top', messageBottom: 'Bottom', " +
        "customize: function (text) { return text + '\\u0000|\\r\\n|\\r|'; } }, { extend: 'csv', footer: true }, " +
        "{ extend: 'excel', footer: true, createEmptyCells: true, autoFilter: true, sheetName: 'My: [sheet]', " +
        "messageTop: 'Top <&>', messageBottom: 'Bottom' }, { extend: 'pdf', footer: true, messageTop: 'Top' }, " +
        "{ extend: 'print', footer: true, messageBottom: 'Bottom' }]",
    }),
    // The clipboard holds the hook's text as a copied textarea gives it: no NUL, "\n" line ends.
    holds: { copy: 'Bottom|\n|\n|', workbook: '<sheet name="My sheet"', sheet: '<autoFilter  ref="A3:E12"/>' },
  },
];

const AwkwardFile = () => LocalFile('awkward.csv', Quoted(kAwkward));

// Publishes the table and writes the plug-in's own form of its page beside it, so that both
// find the same carried files and print the same addresses.
function PublishBoth(name, settings) {
  const url = PublishTable(name, { ...kAwkwardSettings, ...settings });
  const file = path.join(env.www, name, path.basename(new URL(url).pathname));
  const plugins = `plugin-${path.basename(file)}`;
  fs.writeFileSync(path.join(path.dirname(file), plugins), WithoutExportPrograms(fs.readFileSync(file, 'utf8'), env.repo));
  return { ours: url, plugins: new URL(plugins, url).href };
}

async function Opened(session, url) {
  const page = await session.Open(url);
  await Loaded(page);
  await WatchExports(page);
  return page;
}

// The plug-in's strip of a cell against ours, for every switch the exports set.
const kStripConfigs = [null, undefined];
for (let bits = 0; bits < 16; bits++) {
  kStripConfigs.push({ stripHtml: !!(bits & 1), trim: !!(bits & 2), stripNewlines: !!(bits & 4), decodeEntities: !!(bits & 8) });
}
const kStripPieces = ['<', '>', '&', 'amp;', 'lt', 'gt;', '#', '#x', '3', '9', '0', ';', 'b', '/', 'script', '<!--', '-->',
  'textarea', 'nbsp', 'quot;', 'copy', 'not', 'in', '\r', '\n', ' ', '\t', '\u00a0', '\0', '\ud800', '\udc00', 'é', 'a', '"',
  "'", '\u2028', '\ufeff', 'x', 'F', '1', '7'];

function StripCases() {
  const cases = kAwkward.flat().concat([
    '', ' ', '\r\n', '&', 'a&', '&#', '&#;', '&#x;', '&#0;', '&#9;', '&#10;', '&#13;', '&#127;', '&#128;', '&#159;', '&#160;',
    '&#xD800;', '&#xDFFF;', '&#xFFFE;', '&#1114111;', '&#1114112;', '&#x110000;', '&#99999999;', '&#0000039;', '&#x0041;',
    '&AMP;', '&amp', '&ampx', '&lt', '&notin;', '&notit;', '&quot', '&apos', '&nbsp', '&nbsp;&nbsp;', '&#39;&#039;&#x27;',
    '</textarea>', 'a </textarea b', '<textarea>x</textarea>', '<script>a</script><script>b', '<!-- a -- b -->',
    '<scr<b>ipt>x</script>', '< b >', 'a\0b', '\ud83d\ude00', '\ud83d', 'x\r', '\rx', '\u00a0', '\u2029 \u3000',
    '<p>\n  indented\n</p>', '&lt;script&gt;alert(1)&lt;/script&gt;', 7, 0, -1.5, null, undefined, true, false,
  ]);
  let state = 20240229;
  const random = (n) => {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    return state % n;
  };
  for (let i = 0; i < 3000; i++) {
    let text = '';
    for (let length = 1 + random(9); length > 0; length--) text += kStripPieces[random(kStripPieces.length)];
    cases.push(text);
  }
  return cases;
}

// Each case under each switch set, as the page's stripData gives it (undefined kept apart from null).
function StrippedOnPage(page, cases) {
  return page.evaluate(([texts, configs]) => {
    const strip = window.jQuery.fn.dataTable.Buttons.stripData;
    return configs.map((config) => texts.map((text) => {
      const out = strip(text, config);
      return out === undefined ? { undefined: true } : out;
    }));
  }, [cases, kStripConfigs]);
}

// exportData under the selections and hooks that other programs give an export: a column
// selector, a row selector with another orthogonal type, the switches, a format hook that
// strips through the plug-in's stripData; with a column hidden.
function ExportDataOnPage(page) {
  return page.evaluate(() => {
    const options = [
      {},
      { columns: [0, 2, 4] },
      { columns: ':visible' },
      { rows: (index) => index % 2 === 0, orthogonal: 'sort' },
      { modifier: { search: 'none', order: 'index' }, stripHtml: false, decodeEntities: false },
      { format: { body: (data, row, column) => `${row}/${column}:${window.jQuery.fn.dataTable.Buttons.stripData(data)}` } },
    ];
    const table = window.jQuery('#grid1').DataTable();
    table.column(1).visible(false);
    const out = options.map((option) => JSON.stringify(table.buttons.exportData(option)));
    table.column(1).visible(true);
    return out;
  });
}

describe('Export buttons, our programs against the plug-in\'s own', () => {
  let browser;
  before(async () => { browser = await LaunchBrowser(); });
  after(() => browser.close());

  // What shows that the exports compared are the table's, with the options given.
  const Held = (taken) => ({
    csv: Buffer.from(taken.csv.bytes, 'latin1').toString('utf8'), copy: taken.copy.text, workbook: taken.excel.parts['xl/workbook.xml'],
    sheet: taken.excel.parts['xl/worksheets/sheet1.xml'],
  });

  for (const { form, settings, holds, lacks = {} } of kForms) {
    test(`every button gives the plug-in's bytes, ${form}`, async () => {
      const { ours, plugins } = PublishBoth(`exports-${form.replace(/\W+/g, '-')}`, settings());
      const taken = {};
      for (const [which, url] of [['plugins', plugins], ['ours', ours]]) {
        const session = await browser.NewSession({ permissions: ['clipboard-read', 'clipboard-write'] });
        const page = await Opened(session, url);
        taken[which] = {};
        for (const kind of kExportKinds) taken[which][kind] = await Exported(page, kind);
        taken[which].data = await ExportDataOnPage(page);
        session.AssertClean();
        await session.close();
      }
      for (const kind of kExportKinds) assert.deepEqual(taken.ours[kind], taken.plugins[kind], kind);
      assert.deepEqual(taken.ours.data, taken.plugins.data, 'exportData with other options and hooks');
      for (const [what, text] of Object.entries(holds)) {
        assert.ok(Held(taken.ours)[what].includes(text), `${what} holds ${JSON.stringify(text)}`);
      }
      for (const [what, text] of Object.entries(lacks)) {
        assert.ok(!Held(taken.ours)[what].includes(text), `${what} lacks ${JSON.stringify(text)}`);
      }
    });
  }

  test('a cell is stripped as the plug-in strips it, under every switch', async () => {
    const { ours, plugins } = PublishBoth('exports-strip', { m_nDataSource: 0, m_strFileName: AwkwardFile() });
    const cases = StripCases();
    const stripped = {};
    for (const [which, url] of [['plugins', plugins], ['ours', ours]]) {
      const session = await browser.NewSession();
      const page = await session.Open(url);
      stripped[which] = await StrippedOnPage(page, cases);
      session.AssertClean();
      await session.close();
    }
    stripped.plugins.forEach((expected, c) => expected.forEach((text, i) =>
      assert.deepEqual(stripped.ours[c][i], text, `${JSON.stringify(cases[i])} with ${JSON.stringify(kStripConfigs[c])}`)));
  });
});

// Rows enough that every button is past the size where it shows the processing text, and
// PDF and print past the size they take.
const kLargeRows = 25_000;
const kLargeColumns = ['Order', 'Customer', 'City', 'Date', 'Product', 'Qty', 'Amount', 'Details'];
const kCities = ['Berlin', 'Kraków', 'Lisbon', 'Oslo', 'Zürich'];

function LargeCsv() {
  const lines = [];
  for (let i = 0; i < kLargeRows; i++) {
    lines.push([10000 + i, `Name ${i}`, kCities[i % kCities.length], `2024-01-${String(1 + (i % 28)).padStart(2, '0')}`,
      `Product ${i % 7}`, 1 + (i % 5), `$${(i % 997) + 0.5}`, `https://shop.test/${i}`].join(';'));
  }
  return lines.join('\r\n') + '\r\n';
}

describe('Large exports', () => {
  let browser;
  let url;
  before(async () => {
    browser = await LaunchBrowser();
    url = PublishTable('exports-large', {
      m_nDataSource: 0, m_strSeparator: ';', m_strFileName: LocalFile('large-orders.csv', LargeCsv()),
      m_arrColumns: TextColumns(...kLargeColumns),
      m_bButtonCopy: 1, m_bButtonCsv: 1, m_bButtonExcel: 1, m_bButtonPdf: 1, m_bButtonPrint: 1,
      m_strLangThousands: '.', m_strLangExportTooLarge: 'Höchstens _MAX_ Zeilen, bitte <b>suchen</b>.',
      m_strLangProcessing: 'Einen Moment ...',
    });
  });
  after(() => browser.close());

  // From the click on: every change of the processing element's display, and when the file came.
  async function WatchedExport(page, kind) {
    await page.evaluate(() => {
      window.processingSeen = [];
      function note() {
        const shown = document.querySelector('#grid1_wrapper .dataTables_processing');
        const display = shown ? getComputedStyle(shown).display : 'none';
        const text = shown ? shown.textContent : '';
        if (window.processingSeen.at(-1)?.display !== display) window.processingSeen.push({ display, text });
      }
      note();
      new MutationObserver(note).observe(document.body, { subtree: true, childList: true, attributes: true });
    });
    await Saved(page, ExportButton(page, kind));
    return page.evaluate(() => window.processingSeen);
  }

  for (const kind of ['csv', 'excel']) {
    test(`${kind}: the processing text shows while the export runs, and goes when the file is there`, async () => {
      const session = await browser.NewSession();
      const page = await Opened(session, url);
      const seen = await WatchedExport(page, kind);
      assert.deepEqual(seen, [{ display: 'none', text: '' }, { display: 'block', text: 'Einen Moment ...' },
        { display: 'none', text: 'Einen Moment ...' }]);
      session.AssertClean();
      await session.close();
    });
  }

  test('PDF and print refuse the table in one line, and export once a search narrows it', async () => {
    const session = await browser.NewSession();
    const page = await Opened(session, url);
    // 8 columns: a PDF takes 5,000 rows, a print view 20,000.
    for (const [kind, most] of [['pdf', '5.000'], ['print', '20.000']]) {
      await ExportButton(page, kind).click();
      const info = await page.waitForSelector('#datatables_buttons_info');
      // As typed, as the Language page's other texts show.
      assert.equal(await info.innerHTML(), `<div>Höchstens ${most} Zeilen, bitte &lt;b&gt;suchen&lt;/b&gt;.</div>`);
      await page.evaluate(() => window.jQuery('#datatables_buttons_info').remove());
      assert.equal(await page.evaluate(() => window.printView), undefined);
    }
    // The row of that name, and the row of that order number.
    await Search(page, 'Name 24999');
    await page.waitForFunction(() => window.jQuery('#grid1').DataTable().rows({ search: 'applied' }).count() === 2);
    const pdf = await Exported(page, 'pdf');
    assert.match(pdf.document, /"text":"Name 24999"/);
    const print = await Exported(page, 'print');
    assert.match(print.html, /<td>Name 24999<\/td>/);
    session.AssertClean();
    await session.close();
  });
});

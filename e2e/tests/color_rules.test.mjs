// Colour rules as the visitor sees them: the colours the browser actually paints on the cells
// and rows that the rules match, over striping, the sorted column, hover and selection, on
// every way the rows reach the table; values in a rule that would be code or markup anywhere
// else match as the text they are. The coloured table is pictured in docs/colour-rules.png.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { Eventually } from '../lib/eventually.mjs';
import { env } from '../lib/env.mjs';
import { LocalFile, PublishTable, ServeDataFile } from '../lib/foldgrid.mjs';
import { CreateReadOnlyDatabase, MySqlSettings, SqlText } from '../lib/mysql.mjs';
import { Csv, Paginate, Rows, SortBy, kTable } from '../lib/table.mjs';

const kRed = 'rgb(255, 0, 0)';
const kAmber = 'rgb(255, 191, 0)';
const kCyan = 'rgb(0, 255, 255)';
const kBlack = 'rgb(0, 0, 0)';
const kBlue = 'rgb(0, 0, 255)';
const kStriped = 'rgb(249, 249, 249)';
const kSelected = 'rgb(176, 190, 217)';

// Quotes, a script end, a line separator and markup: a rule that holds them matches only the
// cell that holds them as text, and the page runs nothing of them.
// A local file's cells are the designer's markup, so there the name is written as references.
const kHostile = `O'Neil "x" </script><img src=x onerror="window.hit=1"> \u2028 & more`;
const kHostileMarkup = kHostile.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
  .replace(/"/g, '&quot;').replace(/'/g, '&#39;');
const kNamed = [
  ['Ana', '-12.50', 'Open'],
  ['Ben', '$1,200.00', 'Returned'],
  [kHostile, '3', 'Open'],
  ['Dan', '0', 'Open'],
  ['Eva', '-0.01', 'Returned'],
];
// Above the 1,000 rows that a MySQL page and a local table carry as rows in the page.
const kRowCount = 1003;
const kRows = Array.from({ length: kRowCount }, (_, i) =>
  [String(i + 1), ...(kNamed[i] ?? [`Filler ${i + 1}`, String(i), i % 7 ? 'Open' : 'Returned'])]);
const kMarkupRows = kRows.map((row) => row.map((cell) => (cell === kHostile ? kHostileMarkup : cell)));
const kColumns = ['Id|num|true|true|true|1', 'Name|string|true|true|true|2', 'Amount|num-fmt|true|true|true|3',
  'Status|string|true|true|true|4'];
// The first rule that matches wins each property: the second Returned rule paints nothing.
const kRules = [
  'Amount|lt|0|#FF0000||1|cell',
  'Status|eq|returned||#FFBF00|0|row',
  `Name|eq|${kHostile}||#00FFFF|1|cell`,
  'Status|eq|Returned|#0000FF|#0000FF|0|row',
];
const kLooks = { m_arrColumns: kColumns, m_arrColorRules: kRules, m_bSelectableRows: 1 };

const kReader = { database: 'fg_rules', user: 'fg_rules_reader', password: 'rules-pass' };

// The amounts as numbers, which the server sorts as numbers.
function CreateDatabase() {
  const values = kRows.map(([id, name, amount, status]) =>
    `(${id}, ${SqlText(name)}, ${amount.replace(/[$,]/g, '')}, ${SqlText(status)})`).join(',\n');
  CreateReadOnlyDatabase({
    ...kReader, tables: `
      CREATE TABLE orders (id INT PRIMARY KEY, name VARCHAR(200), amount DECIMAL(10, 2), status VARCHAR(40))
        CHARACTER SET utf8mb4;
      INSERT INTO orders VALUES ${values};`,
  });
}

// Tabs between the fields: the hostile name holds the other separators.
const kCsv = Csv(kRows, { separator: '\t' });
const kMarkupCsv = Csv(kMarkupRows, { separator: '\t' });
const kModes = [
  {
    name: 'body rows',
    settings: () => ({ m_nDataSource: 0, m_strSeparator: '\t', m_strFileName: LocalFile('rules.csv', kMarkupCsv), m_nLargeTables: 1 }),
  },
  {
    name: 'local rows as data',
    settings: () => ({ m_nDataSource: 0, m_strSeparator: '\t', m_strFileName: LocalFile('rules.csv', kMarkupCsv) }),
  },
  {
    name: 'online CSV',
    settings: () => ({ m_nDataSource: 1, m_nLineEnding: 2, m_strSeparator: '\t', m_strUrl: ServeDataFile('rules.csv', kCsv) }),
  },
  {
    name: 'MySQL above 1,000 rows',
    settings: () => MySqlSettings({ ...kReader, table: 'orders' }),
  },
];

const Folder = (name) => `color-rules-${name.replace(/\W+/g, '-')}`;

// What the browser paints each cell of the rows on screen with: background (the cell's own,
// else its row's), text colour and weight.
function Painted(page) {
  return page.$$eval(`${kTable} > tbody > tr:not(.child)`, (rows) => rows.map((row) => {
    const rowBackground = getComputedStyle(row).backgroundColor;
    return [...row.cells].map((cell) => {
      const style = getComputedStyle(cell);
      const own = style.backgroundColor;
      return {
        text: cell.textContent,
        background: own === 'rgba(0, 0, 0, 0)' ? rowBackground : own,
        shadow: style.boxShadow,
        color: style.color,
        bold: Number(style.fontWeight) >= 700,
      };
    });
  }));
}

function RowOf(painted, id) {
  const row = painted.find((cells) => cells[0].text === id);
  assert.ok(row, `row ${id} is on screen`);
  return row;
}

// The colours the rules give, and those of the rows they leave alone. Each property comes from
// the first rule that sets it: a negative amount is red in a Returned row, whose other cells
// take the last rule's blue text, but not its blue background.
function AssertPainted(painted) {
  for (const cells of painted) {
    const id = cells[0].text;
    const [, name, amount, status] = cells;
    const returned = status.text === 'Returned';
    const hostile = name.text === kHostile;
    const negative = amount.text.startsWith('-');
    for (const cell of cells) {
      assert.equal(cell.shadow, 'none', `row ${id}: no shadow over the colours`);
      if (returned && cell !== name) assert.equal(cell.background, kAmber, `row ${id}, ${cell.text}: a Returned row is amber`);
      if (cell !== amount) assert.equal(cell.color, returned ? kBlue : kBlack, `row ${id}, ${cell.text}: text colour`);
    }
    assert.equal(amount.color, negative ? kRed : returned ? kBlue : kBlack, `row ${id}: amount ${amount.text}`);
    assert.equal(amount.bold, negative, `row ${id}: amount ${amount.text} bold`);
    assert.equal(name.bold, hostile, `row ${id}: name bold`);
    if (hostile) assert.equal(name.background, kCyan, `row ${id}: the hostile name`);
    else if (returned) assert.equal(name.background, kAmber, `row ${id}: name`);
    else assert.ok(![kAmber, kCyan].includes(name.background), `row ${id}: name ${name.background}`);
  }
}

describe('Colour rules', () => {
  let browser;
  const urls = {};
  before(async () => {
    CreateDatabase();
    for (const { name, settings } of kModes) urls[name] = PublishTable(Folder(name), { ...settings(), ...kLooks });
    browser = await LaunchBrowser();
  });
  after(() => browser.close());

  for (const { name } of kModes) {
    test(`${name}: the matched cells and rows are painted in the rules' colours, whatever else is on`, async () => {
      const session = await browser.NewSession();
      const page = await session.Open(urls[name]);
      await Eventually(async () => assert.equal((await Rows(page))[0][0], '1'));
      let painted = await Painted(page);
      AssertPainted(painted);
      // The striped odd row and the sorted column keep their own colours where no rule paints.
      const plain = RowOf(painted, '3');
      assert.equal(plain[3].background, kStriped);
      assert.notEqual(plain[0].background, plain[3].background, 'the sorted column is shaded');
      assert.equal(RowOf(painted, '2')[0].background, kAmber, 'over the sorted column');
      assert.equal(RowOf(painted, '3')[1].text, kHostile);
      assert.equal(await page.evaluate(() => window.hit), undefined, 'the markup in the rule ran nothing');

      // Hovered and selected, a Returned row stays amber; a plain row shows the selection.
      await page.hover(`${kTable} > tbody > tr:nth-child(2) > td:nth-child(4)`);
      assert.equal(RowOf(await Painted(page), '2')[3].background, kAmber);
      await page.click(`${kTable} > tbody > tr:nth-child(2) > td:nth-child(2)`);
      await page.click(`${kTable} > tbody > tr:nth-child(4) > td:nth-child(2)`);
      await page.mouse.move(0, 0);
      painted = await Painted(page);
      assert.equal(RowOf(painted, '2')[1].background, kAmber);
      assert.equal(RowOf(painted, '4')[3].background, kSelected);
      AssertPainted(painted);

      // Rows that come on screen later are tested as they come.
      await Paginate(page, '2');
      await Eventually(async () => assert.equal((await Rows(page))[0][0], '11'));
      AssertPainted(await Painted(page));
      assert.equal(RowOf(await Painted(page), '15')[2].background, kAmber);
      await SortBy(page, 'Amount');
      await Eventually(async () => assert.equal((await Rows(page))[0][2], '-12.50'));
      painted = await Painted(page);
      AssertPainted(painted);
      assert.deepEqual(painted.slice(0, 2).map((cells) => cells[2].color), [kRed, kRed]);
      session.AssertClean();
      await session.close();
    });
  }

  test('Ajax: rows of the endpoint are painted as each page of them comes', async () => {
    const url = PublishTable(Folder('ajax'), {
      m_nDataSource: 4, m_strUrl: `${env.ajaxOrigin}/rows`,
      m_arrColumns: ['Code|string|true|true|true|', 'Name|string|true|true|true|', 'City|string|true|true|true|',
        'Amount|num|true|true|true|'],
      m_arrColorRules: ['Amount|lt|100|#FF0000||0|cell', 'City|eq|oslo||#FFBF00|0|row'],
    });
    const session = await browser.NewSession();
    const page = await session.Open(url);
    let shown = null;
    for (const step of [null, 'next']) {
      if (step) await Paginate(page, '2');
      // The next page's rows arrive from the endpoint: until then the last page's stay on show.
      await Eventually(async () => {
        const rows = await Rows(page);
        assert.equal(rows.length, 10);
        assert.notEqual(rows[0][0], shown);
      });
      await Eventually(async () => {
        const painted = await Painted(page);
        for (const [code, , city, amount] of painted) {
          assert.equal(amount.color, Number(amount.text) < 100 ? kRed : kBlack, `${code.text} ${amount.text}`);
          if (city.text === 'Oslo') assert.equal(code.background, kAmber, code.text);
          else assert.notEqual(code.background, kAmber, code.text);
        }
        assert.ok(painted.some(([, , city]) => city.text === 'Oslo'), 'a page holds an Oslo row');
      });
      shown = (await Rows(page))[0][0];
    }
    session.AssertClean();
    await session.close();
  });

  test('a coloured table, pictured for the guide', async () => {
    const url = PublishTable(Folder('picture'), {
      m_nDataSource: 0, m_strFileName: LocalFile('picture.csv', Csv([
        ['1001', 'Ada Lovelace', 'London', '$1,250.00', 'Shipped'],
        ['1002', 'Niels Bohr', 'Copenhagen', '-$85.00', 'Returned'],
        ['1003', 'Marie Curie', 'Paris', '$640.50', 'Shipped'],
        ['1004', 'Alan Turing', 'Manchester', '$12.99', 'Pending'],
        ['1005', 'Lise Meitner', 'Vienna', '-$310.00', 'Returned'],
        ['1006', 'Emmy Noether', 'Göttingen', '$2,980.00', 'Shipped'],
        ['1007', 'Enrico Fermi', 'Rome', '$7.50', 'Pending'],
      ])),
      m_arrColumns: ['Order|num|true|true|true|1', 'Customer|string|true|true|true|2', 'City|string|true|true|true|4',
        'Amount|num-fmt|true|true|true|3', 'Status|string|true|true|true|5'],
      m_arrColorRules: ['Amount|lt|0|#B22222||1|cell', 'Status|eq|Returned||#FFE4B5|0|row',
        'Status|eq|Pending|#808080||0|cell', 'Amount|ge|1000||#98FB98|0|cell'],
    });
    const session = await browser.NewSession({ viewport: { width: 760, height: 420 } });
    const page = await session.Open(url);
    await page.mouse.move(0, 0);
    await page.screenshot({ path: path.join(env.repo, 'docs', 'colour-rules.png') });
    session.AssertClean();
    await session.close();
  });
});

// Narrow screens: columns collapse by priority into child rows; stored breakpoint font sizes apply.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser, kDesktop, kPhone } from '../lib/browser.mjs';
import { LocalFile, PublishTable } from '../lib/foldgrid.mjs';
import { Csv, Headers, kTable, kWrapper } from '../lib/table.mjs';

// Title and responsive priority (lower stays longer).
const kColumns = [
  ['Name', 1], ['Email', 6], ['City', 3], ['Phone', 5], ['Country', 2], ['Notes', 4],
];
const kRows = [
  ['Amara Okafor', 'amara.okafor@mail.example.test', 'Lagos', '+234 801 555 0101', 'Nigeria', 'Prefers mornings'],
  ['Bo Lindqvist', 'bo.lindqvist@mail.example.test', 'Uppsala', '+46 18 555 0102', 'Sweden', 'Invoice monthly'],
];

const Rgb = (colorref) => `rgb(${colorref & 255}, ${(colorref >> 8) & 255}, ${(colorref >> 16) & 255})`;
const kCollapsed = 0x00224466;
const kExpanded = 0x00884422;

function ControlColour(page) {
  return page.$eval(`${kTable} > tbody > tr:first-child > td.dtr-control`,
    (cell) => getComputedStyle(cell, '::before').backgroundColor);
}

function WrapperFontSize(page) {
  return page.$eval(kWrapper, (wrapper) => getComputedStyle(wrapper).fontSize);
}

describe('Responsive', () => {
  let browser;
  let url;
  before(async () => {
    browser = await LaunchBrowser();
    url = PublishTable('responsive', {
      m_nDataSource: 0,
      m_strFileName: LocalFile('contacts.csv', Csv(kRows)),
      m_arrColumns: kColumns.map(([title, priority]) => `${title}|string|true|true|true|${priority}`),
      m_clrControlCollapsed: kCollapsed,
      m_clrControlExpanded: kExpanded,
      m_nFontSize: 10,
      m_mapBreakpointData: { 768: '16' },
    });
  });
  after(() => browser.close());

  test('at desktop width every column shows and no row control is drawn', async () => {
    const session = await browser.NewSession({ viewport: kDesktop });
    const page = await session.Open(url);
    assert.deepEqual(await Headers(page), kColumns.map(([title]) => title));
    assert.equal(await page.$(`${kTable}.collapsed`), null);
    session.AssertClean();
    await session.close();
  });

  test('at phone width the columns of lowest priority collapse first', async () => {
    const session = await browser.NewSession({ viewport: kPhone });
    const page = await session.Open(url);
    const shown = await Headers(page);
    const priority = Object.fromEntries(kColumns);
    const hidden = kColumns.map(([title]) => title).filter((title) => !shown.includes(title));
    assert.ok(hidden.length > 0 && shown.includes('Name'), `shown: ${shown}`);
    const lowestHidden = Math.min(...hidden.map((title) => priority[title]));
    assert.ok(shown.every((title) => priority[title] < lowestHidden), `shown ${shown}, hidden ${hidden}`);
    session.AssertClean();
    await session.close();
  });

  test('the row control shows in the collapsed colour and a click opens the child row', async () => {
    const session = await browser.NewSession({ viewport: kPhone });
    const page = await session.Open(url);
    assert.equal(await ControlColour(page), Rgb(kCollapsed));
    await page.click(`${kTable} > tbody > tr:first-child > td.dtr-control`);
    await page.waitForSelector(`${kTable} > tbody > tr.child`);
    assert.equal(await ControlColour(page), Rgb(kExpanded));
    const details = await page.$$eval(`${kTable} > tbody > tr.child li`, (items) =>
      items.map((item) => [item.querySelector('.dtr-title').textContent, item.querySelector('.dtr-data').textContent]));
    const shown = await Headers(page);
    const expected = kColumns.map(([title], i) => [title, kRows[0][i]]).filter(([title]) => !shown.includes(title));
    assert.ok(expected.length > 0);
    assert.deepEqual(details, expected);
    session.AssertClean();
    await session.close();
  });

  test('the stored breakpoint font size applies below its width only', async () => {
    const cases = [
      { viewport: kDesktop, size: '13px' },
      { viewport: { width: 769, height: 800 }, size: '13px' },
      { viewport: { width: 768, height: 800 }, size: '21px' },
      { viewport: kPhone, size: '21px' },
    ];
    for (const { viewport, size } of cases) {
      const session = await browser.NewSession({ viewport });
      const page = await session.Open(url);
      assert.equal(await WrapperFontSize(page), size, `width ${viewport.width}`);
      session.AssertClean();
      await session.close();
    }
  });
});

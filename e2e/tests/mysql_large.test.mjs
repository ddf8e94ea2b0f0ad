// MySQL (online) with more rows than the page carries: the page answers the plug-in's
// server-side requests itself, with prepared statements, whatever a visitor sends.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser } from '../lib/browser.mjs';
import { PublishTable } from '../lib/foldgrid.mjs';
import { kHostilePaging, kHostileSearches, kItemsVariants as kVariants, kMostPerRequest, VariantRequests } from '../lib/mysql_checks.mjs';
import { CellHtml, CreateItems, kItems, kItemsConnection } from '../lib/mysql_fixture.mjs';
import { Answer, DrawQuery, Expected, PhpProblems } from '../lib/mysql_protocol.mjs';
import { Info, Paginate, Rows, Search, SortBy, kTable } from '../lib/table.mjs';

const kTarget = "_blank' onclick='window.pwned=1";
function Publish(name, settings) {
  return PublishTable(`mysql-large-${name.replace(/\W+/g, '-')}`, {
    ...kItemsConnection, m_bDetectUrls: 1, m_strUrlTarget: kTarget, ...settings,
  });
}

function AssertAnswer(answer, rows, request) {
  const want = Expected(rows, request);
  assert.equal(answer.recordsTotal, want.recordsTotal, 'recordsTotal');
  assert.equal(answer.recordsFiltered, want.recordsFiltered, 'recordsFiltered');
  assert.deepEqual(answer.data, want.rows.map((row) => row.map((cell) => CellHtml(cell, kTarget))));
}

describe('MySQL (online), more rows than the page carries', () => {
  let browser;
  const urls = {};
  before(async () => {
    CreateItems();
    for (const { name, settings } of kVariants) urls[name] = Publish(name, settings);
    browser = await LaunchBrowser();
  });
  after(() => browser.close());

  test('the page pages, orders and searches through the server', async () => {
    const session = await browser.NewSession();
    const page = await session.Open(urls['every field']);
    assert.equal(await page.getAttribute(kTable, 'data-server-side'), 'true');
    const Texts = (request) => Expected(kItems, { searchable: [0, 1, 2, 3], ...request }).rows
      .map((row) => row.map((cell) => (cell === null ? '' : String(cell))));
    assert.deepEqual(await Rows(page), Texts({}));
    assert.equal(await Info(page), 'Showing 1 to 10 of 1,234 entries');

    await Paginate(page, '2');
    await page.waitForFunction(() => document.querySelector('#grid1_info').textContent.startsWith('Showing 11 '));
    assert.deepEqual(await Rows(page), Texts({ start: 10 }));

    await SortBy(page, 'Grade');
    await SortBy(page, 'Grade');
    await page.waitForFunction(() => document.querySelector('#grid1 thead th.sorting_desc')?.textContent === 'Grade');
    await page.waitForFunction(() => document.querySelector('#grid1_processing').style.display === 'none');
    assert.deepEqual(await Rows(page), Texts({ order: [[4, 'desc']] }));

    await Search(page, 'a_b');
    await page.waitForFunction(() => /filtered/.test(document.querySelector('#grid1_info').textContent));
    assert.deepEqual(await Rows(page), [['9', 'a_b', 'Quito', '', '2']]);
    assert.equal(await Info(page), 'Showing 1 to 1 of 1 entries (filtered from 1,234 total entries)');
    assert.equal(await page.evaluate(() => window.pwned), undefined);
    session.AssertClean();
    await session.close();
  });

  for (const { name, rows, searchable } of kVariants) {
    test(`${name}: the answers hold the query's rows`, async () => {
      const html = await (await fetch(urls[name])).text();
      assert.match(html, /<table [^>]* data-server-side="true" data-processing="true" data-ajax="\?foldgrid=grid1">/);
      assert.match(html, /<tbody>\r\n<\/tbody>/);
      for (const request of VariantRequests(rows)) {
        AssertAnswer(await Answer(urls[name], DrawQuery({ ...request, columns: 5 })), rows, { searchable, ...request });
      }
    });
  }

  test('hostile search texts are matched literally, word by word', async () => {
    const url = urls['every field'];
    for (const search of kHostileSearches) {
      const answer = await Answer(url, DrawQuery({ search, length: 50 }));
      AssertAnswer(answer, kItems, { searchable: [0, 1, 2, 3], search, length: 50 });
    }
    assert.deepEqual((await Answer(url, DrawQuery({ search: 'a_b' }))).data.map((row) => row[0]), ['9']);
    assert.deepEqual((await Answer(url, DrawQuery({ search: '100%' }))).data.map((row) => row[0]), ['7']);
  });

  test('hostile paging and ordering give the right rows or none, never an error', async () => {
    const url = urls['every field'];
    const Raw = (query) => `foldgrid=grid1&${query}`;
    for (const { query, want } of kHostilePaging) {
      const { draw = 0, start = 0, length = 10, order = [[0, 'asc']] } = want;
      const answer = await Answer(url, Raw(query));
      assert.equal(answer.draw, draw, query);
      if (order.length) {
        AssertAnswer(answer, kItems, { searchable: [0, 1, 2, 3], start, length, order });
      } else {
        // Without an order the rows come as the server gives them: the right number of whole rows.
        const want = Expected(kItems, { searchable: [0, 1, 2, 3], start, length, order: [] });
        assert.equal(answer.recordsFiltered, want.recordsFiltered, query);
        assert.equal(answer.data.length, want.rows.length, query);
        const all = new Set(kItems.map((row) => JSON.stringify(row.map((cell) => CellHtml(cell, kTarget)))));
        for (const row of answer.data) assert.ok(all.has(JSON.stringify(row)), `${query}: ${row}`);
      }
    }
  });

  test('a request naming another table, or none, gets the page', async () => {
    for (const query of ['', '?foldgrid=other&draw=1', '?foldgrid[]=grid1&draw=1']) {
      const response = await fetch(`${urls['every field']}${query}`);
      assert.match(response.headers.get('content-type'), /^text\/html/);
      assert.match(await response.text(), /^<!DOCTYPE html>\r\n[\s\S]*data-server-side="true"[\s\S]*<\/html>\r\n$/);
    }
  });

  test('links: only values that begin with a web address, their target escaped', async () => {
    const answer = await Answer(urls['every field'], DrawQuery({ start: 20, length: 8 }));
    assert.deepEqual(answer.data.map((row) => row[3]), [
      'javascript:alert(1)//http:',
      "<a href='  https://spaced.example.test/' target='_blank&#039; onclick=&#039;window.pwned=1'>  https://spaced.example.test/</a>",
      "<a href='HTTPS://UPPER.example.test/' target='_blank&#039; onclick=&#039;window.pwned=1'>HTTPS://UPPER.example.test/</a>",
      "<a href='\u0001https://control.example.test/' target='_blank&#039; onclick=&#039;window.pwned=1'>\u0001https://control.example.test/</a>",
      'see http://inside.example.test/',
      "<a href='https://q.example.test/?a=&quot;1&quot;&amp;b=&lt;2&gt;' target='_blank&#039; onclick=&#039;window.pwned=1'>https://q.example.test/?a=&quot;1&quot;&amp;b=&lt;2&gt;</a>",
      'http:/one-slash.example.test/',
      'ftp://files.example.test/',
    ]);
  });

  test('no request made PHP warn', () => {
    assert.deepEqual(kVariants.flatMap(({ name }) => PhpProblems(`mysql-large-${name.replace(/\W+/g, '-')}`)), []);
  });
});

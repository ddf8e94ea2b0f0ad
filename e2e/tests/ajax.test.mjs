// Ajax / JSON: the table asks the server for every page, search and order.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { MakeRow, kRowCount } from '../servers/ajax_server.mjs';
import { LaunchBrowser } from '../lib/browser.mjs';
import { Eventually } from '../lib/eventually.mjs';
import { env } from '../lib/env.mjs';
import { PublishTable } from '../lib/foldgrid.mjs';
import { Info, Paginate, Rows, Search, SortBy, kWrapper } from '../lib/table.mjs';

const Expected = (from, to) => Array.from({ length: to - from }, (_, i) => MakeRow(from + i).map(String));

describe('Ajax / JSON', () => {
  let browser;
  let url;
  before(async () => {
    browser = await LaunchBrowser();
    url = PublishTable('ajax', {
      m_nDataSource: 4,
      m_strUrl: `${env.ajaxOrigin}/rows`,
      m_arrColumns: ['Code|string|true|true|true|', 'Name|string|true|true|true|', 'City|string|true|true|true|',
        'Amount|num|true|true|true|'],
      m_strLangProcessing: 'Fetching rows…',
    });
  });
  after(() => browser.close());

  // Resolves on the first request to the endpoint that carries all the given parameters.
  function RequestWith(page, params = {}) {
    return page.waitForRequest((request) => {
      if (!request.url().startsWith(`${env.ajaxOrigin}/rows`)) return false;
      const sent = new URL(request.url()).searchParams;
      return Object.entries(params).every(([key, value]) => sent.get(key) === value);
    });
  }

  test('paging, searching and ordering are each answered by the server', async () => {
    const session = await browser.NewSession();
    const { page } = session;
    const first = RequestWith(page, { start: '0', length: '10' });
    await session.Open(url);
    await first;
    assert.deepEqual(await Rows(page), Expected(0, 10));
    assert.equal(await Info(page), `Showing 1 to 10 of ${kRowCount.toLocaleString('en')} entries`);

    const steps = [
      {
        name: 'next page',
        act: () => Paginate(page, '2'),
        params: { start: '10', length: '10', 'search[value]': '' },
        rows: Expected(10, 20),
      },
      {
        name: 'search',
        act: () => Search(page, 'FG-042424'),
        params: { start: '0', 'search[value]': 'FG-042424' },
        rows: Expected(42423, 42424),
      },
      {
        name: 'cleared search',
        act: () => Search(page, ''),
        params: { start: '0', 'search[value]': '' },
        rows: Expected(0, 10),
      },
      {
        name: 'order',
        act: () => SortBy(page, 'Code'),
        params: { 'order[0][column]': '0', 'order[0][dir]': 'desc' },
        rows: Expected(kRowCount - 10, kRowCount).reverse(),
      },
    ];
    for (const { name, act, params, rows } of steps) {
      const request = RequestWith(page, params);
      await act();
      await request;
      await Eventually(async () => assert.deepEqual(await Rows(page), rows, name));
    }
    session.AssertClean();
    await session.close();
  });

  test('the processing text shows while the server is asked', async () => {
    const session = await browser.NewSession();
    const { page } = session;
    // Hold the first answer back long enough to see the message.
    await page.route(`${env.ajaxOrigin}/rows**`, async (route) => {
      await new Promise((resolve) => setTimeout(resolve, 500));
      await route.continue();
    });
    await page.goto(url);
    const processing = page.locator(`${kWrapper} .dataTables_processing`);
    await processing.waitFor({ state: 'visible' });
    assert.match(await processing.textContent(), /^Fetching rows…/);
    await processing.waitFor({ state: 'hidden' });
    session.AssertClean();
    await session.close();
  });
});

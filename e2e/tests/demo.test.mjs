// The bundled demo page works in the browser; its pictures at desktop and phone width go to docs/.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { LaunchBrowser, kDesktop, kPhone } from '../lib/browser.mjs';
import { env } from '../lib/env.mjs';
import { RunFoldgrid } from '../lib/foldgrid.mjs';

const kShots = [
  { name: 'desktop', viewport: kDesktop, file: 'demo-desktop.png' },
  { name: 'phone', viewport: kPhone, file: 'demo-phone.png', openFirstRow: true },
];

describe('Demo page', () => {
  let browser;
  let url;
  before(async () => {
    browser = await LaunchBrowser();
    const dir = path.join(env.www, 'demo');
    RunFoldgrid(['demo', dir]);
    url = `${env.staticOrigin}/demo/index.html`;
  });
  after(() => browser.close());

  for (const { name, viewport, file, openFirstRow } of kShots) {
    test(`at ${name} width the page loads cleanly and is pictured in docs/${file}`, async () => {
      const session = await browser.NewSession({ viewport });
      const { page } = session;
      await page.goto(url);
      await page.waitForSelector('table.dataTable tbody tr');
      const rows = await page.$$eval('table.dataTable > tbody > tr', (list) => list.length);
      assert.ok(rows > 1, 'the demo table shows rows');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'en', 'the page names English by default');
      if (openFirstRow) {
        const control = await page.$('table.dataTable.collapsed > tbody > tr:first-child > .dtr-control');
        assert.ok(control, 'at phone width columns collapse');
        await control.click();
        await page.waitForSelector('table.dataTable > tbody > tr.child');
      }
      await page.mouse.move(0, 0);
      await page.screenshot({ path: path.join(env.repo, 'docs', file), fullPage: false });
      session.AssertClean();
      await session.close();
    });
  }
});

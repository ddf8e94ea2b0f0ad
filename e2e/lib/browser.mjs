// Drives Debian's Chromium through playwright-core. Every page is watched: a console error,
// an uncaught exception or a request to anything but 127.0.0.1 fails the test.
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';
import { env } from './env.mjs';
import { kTableId } from './foldgrid.mjs';

const kFlags = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-default-apps',
  '--disable-extensions',
  // Belt and braces beside the request guard: no name resolves but the loopback one.
  '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
];

const kLocalSchemes = new Set(['data:', 'blob:', 'about:']);

export const kDesktop = { width: 1280, height: 800 };
export const kPhone = { width: 390, height: 844 };

// Playwright starts Chromium with a new temporary profile folder of its own and removes it on close.
export async function LaunchBrowser() {
  const browser = await chromium.launch({ executablePath: env.chromium, headless: true, args: kFlags });
  return {
    NewSession: (options) => OpenSession(browser, options),
    close: () => browser.close(),
  };
}

// A session is its own browser context: storage, downloads and permissions never leak between tests.
async function OpenSession(browser, { viewport = kDesktop, permissions = [] } = {}) {
  const problems = [];
  const context = await browser.newContext({ viewport, acceptDownloads: true });
  if (permissions.length) await context.grantPermissions(permissions);
  const Watch = (page) => {
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(`console: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  };
  context.on('page', Watch);
  await context.route('**/*', (route) => {
    const url = new URL(route.request().url());
    if (url.hostname === '127.0.0.1' || kLocalSchemes.has(url.protocol)) return route.continue();
    problems.push(`request outside 127.0.0.1: ${url.href}`);
    return route.abort('blockedbyclient');
  });
  const page = await context.newPage();
  return {
    page,
    context,
    problems,
    // Opens the page and waits until the table has been set up.
    async Open(url) {
      await page.goto(url);
      await page.waitForSelector(`#${kTableId}.dataTable`, { timeout: 15_000 });
      return page;
    },
    AssertClean() {
      assert.deepEqual(problems, [], 'the page reported problems');
    },
    close: () => context.close(),
  };
}

// Opens a published MySQL page RUNS times in Chromium and prints the median time of each
// step, from the action to the table drawn with the new rows, whether the page carries its
// rows or asks the server for each page of them. Started by mysql_page_bench.sh.
import { createRequire } from 'node:module';

const require = createRequire(new URL('../e2e/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const [url, runs = '5'] = process.argv.slice(2);
const kId = 'grid1';

const Draw = (how) => (page) => page.evaluate(([id, how]) => {
  const table = window.jQuery(`#${id}`).DataTable();
  if (how === 'len') table.page.len(100).draw();
  else table.page(how).draw('page');
}, [kId, how]);
const Search = (text) => (page) => page.fill(`#${kId}_filter input`, text);
const Sort = (title) => (page) => page.click(`#${kId} thead th:text-is("${title}")`);

const kSteps = [
  ['page change', Draw('next')],
  ['page change', Draw('next')],
  ['last page', Draw('last')],
  ['order by Customer (no index)', Sort('Customer')],
  ['page change in that order', Draw('next')],
  ['order by Id again', Sort('Id')],
  ['search, 1 row in 1,000', Search('rare')],
  ['search, 1 row in 8', Search('Zoë')],
  ['search, no row', Search('no such text')],
  ['search cleared', Search('')],
  ['100 rows a page', Draw('len')],
];

// Waits until the table is drawn anew: its info line changed and nothing is in progress
// (a table that holds its rows has no progress indicator).
async function Drawn(page, before) {
  await page.waitForFunction(({ id, before, serverSide }) => {
    const info = document.getElementById(`${id}_info`);
    const processing = document.getElementById(`${id}_processing`);
    const idle = serverSide ? processing && getComputedStyle(processing).display === 'none' : true;
    return info && info.textContent !== before && idle;
  }, { id: kId, before, serverSide }, { timeout: 60_000, polling: 'raf' });
  return page.textContent(`#${kId}_info`);
}

const html = await (await fetch(url, { signal: AbortSignal.timeout(30_000) })).text();
const serverSide = /<table [^>]*data-server-side="true"/.test(html);

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--disable-gpu'] });
const times = new Map();
const Note = (step, ms, info) => {
  if (!times.has(step)) times.set(step, { ms: [], info });
  times.get(step).ms.push(ms);
};
for (let run = 0; run < Number(runs); run++) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  let start = Date.now();
  await page.goto(url, { waitUntil: 'commit' });
  let info = await Drawn(page, null);
  Note('first page', Date.now() - start, info);
  for (const [index, [name, act]] of kSteps.entries()) {
    start = Date.now();
    await act(page);
    info = await Drawn(page, info);
    Note(`${String(index + 1).padStart(2)}. ${name}`, Date.now() - start, info);
  }
  await context.close();
}
await browser.close();

const Median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
console.log(serverSide ? 'the page asks the server for each page of rows' : 'the page carries all its rows');
console.log(`median of ${runs} page loads, milliseconds (min - max), and what the table then showed:`);
for (const [step, { ms, info }] of times) {
  console.log(`${step.padEnd(34)} ${String(Median(ms)).padStart(5)}  (${Math.min(...ms)} - ${Math.max(...ms)})  ${info}`);
}

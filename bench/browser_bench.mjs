// browser_bench: how long large published tables take in Chromium, from navigation to the
// first page of rows painted (median of the runs), and on a table that is up the time of a
// page change and of a search. Each case is measured in the form the host program writes
// and, beside it, in the body-row form at the same size; the table shows the goals.
//
// Run by hand through bench/browser_bench.sh, which starts the servers of the browser tests:
//   bench/browser_bench.sh [--runs N] [--timeout SECONDS] [--local-sizes 1000,10000,...]
//                          [--online-sizes 100000] [--mysql-sizes 1000,1000000] [--rules-sizes 100000]
//                          [--only local,online,mysql,rules]
import { execFileSync } from 'node:child_process';
import os from 'node:os';
import { parseArgs } from 'node:util';
import { LaunchBrowser } from '../e2e/lib/browser.mjs';
import { env } from '../e2e/lib/env.mjs';
import { kTableId } from '../e2e/lib/foldgrid.mjs';
import { ColorRulesCase, LocalCsvCase, MySqlCase, OnlineCsvCase } from './browser/cases.mjs';
import { CountOrderRows, CreateOrderTables } from './browser/orders_database.mjs';
import { kSearchText } from './browser/orders.mjs';
import { ReportLines } from './browser/report.mjs';
import { Median, TimeTableAction, TimeToFirstRows, TimeoutError } from './browser/timing.mjs';

const Sizes = (text) => text.split(',').map(Number);
const { values: options } = parseArgs({
  options: {
    runs: { type: 'string', default: '3' },
    timeout: { type: 'string', default: '60' },
    'local-sizes': { type: 'string', default: '1000,10000,100000' },
    'online-sizes': { type: 'string', default: '100000' },
    'mysql-sizes': { type: 'string', default: '1000,1000000' },
    'rules-sizes': { type: 'string', default: '100000' },
    only: { type: 'string', default: 'local,online,mysql,rules' },
  },
});
const kRuns = Number(options.runs);
const kTimeout = Number(options.timeout) * 1000;

// The browser, started again after a page that did not finish.
const browser = {
  current: await LaunchBrowser(),
  async Restart() {
    await this.current.close();
    this.current = await LaunchBrowser();
  },
};

// One run of a form in a fresh session: its times, or null when it did not paint in time.
async function MeasureRun(form, pageChanges) {
  let opened;
  try {
    opened = await TimeToFirstRows(browser.current, form.url, { id: kTableId, timeout: kTimeout });
  } catch (error) {
    if (!(error instanceof TimeoutError)) throw error;
    await browser.Restart();
    return null;
  }
  const pages = [];
  for (let i = 0; i < pageChanges; i++) {
    pages.push(await TimeTableAction(opened.session.page, kTableId, 'page', '', { drawn: true }));
  }
  const search = await TimeTableAction(opened.session.page, kTableId, 'search', kSearchText);
  await opened.session.close();
  return { firstRows: opened.ms, pages, search };
}

// Medians over the runs; the page changes of all runs together.
function Summary(form, runs) {
  const pages = runs.flatMap((r) => r.pages);
  return {
    ...form, firstRows: Median(runs.map((r) => r.firstRows)), runs: runs.map((r) => r.firstRows),
    page: Median(pages.map((p) => p.painted)), pageDrawn: Median(pages.map((p) => p.drawn)),
    search: Median(runs.map((r) => r.search)),
  };
}

// The runs of one form, each in a fresh session; the first that does not paint ends them.
async function MeasureForm(form) {
  const runs = [];
  for (let run = 0; run < kRuns; run++) {
    const measured = await MeasureRun(form, 1);
    if (!measured) return { ...form, timedOut: true };
    runs.push(measured);
  }
  return Summary(form, runs);
}

// Forms compared with each other take turns run by run, so that the machine's load weighs on
// each alike; each run times ten page changes.
async function MeasurePaired(forms) {
  const runs = forms.map(() => []);
  for (let run = 0; run < kRuns; run++) {
    for (const [i, form] of forms.entries()) {
      const measured = await MeasureRun(form, 10);
      if (!measured) return forms.map((f, j) => (j === i ? { ...f, timedOut: true } : Summary(f, runs[j])));
      runs[i].push(measured);
    }
  }
  return forms.map((form, i) => Summary(form, runs[i]));
}

const only = new Set(options.only.split(','));
const cases = [];
if (only.has('local')) cases.push(...Sizes(options['local-sizes']).map(LocalCsvCase));
if (only.has('online')) cases.push(...Sizes(options['online-sizes']).map(OnlineCsvCase));
if (only.has('mysql')) {
  const sizes = Sizes(options['mysql-sizes']);
  const started = Date.now();
  CreateOrderTables(sizes);
  console.error(`browser_bench: filled ${CountOrderRows(sizes).join(', ')} rows in ` +
    `${((Date.now() - started) / 1000).toFixed(1)} s`);
  cases.push(...sizes.map(MySqlCase));
}
if (only.has('rules')) cases.push(...Sizes(options['rules-sizes']).map(ColorRulesCase));

const results = [];
const loadAtStart = os.loadavg()[0];
try {
  // The browser's own start-up is nobody's time.
  await MeasureForm((await LocalCsvCase(10).Forms())[0]);
  for (const benchCase of cases) {
    const forms = await benchCase.Forms();
    const measured = [];
    if (benchCase.paired) measured.push(...await MeasurePaired(forms));
    else for (const form of forms) measured.push(await MeasureForm(form));
    for (const { kind, how, firstRows } of measured) {
      console.error(`browser_bench: ${benchCase.title} ${benchCase.rows} ${kind}${how ? ` (${how})` : ''}: ` +
        `${firstRows === undefined ? 'not painted' : `${Math.round(firstRows)} ms`}`);
    }
    results.push({ ...benchCase, measured });
  }
} finally {
  await browser.current.close();
}
const chromium = execFileSync(env.chromium, ['--version'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
// The machine may be shared: its load says how far the figures can be trusted.
console.log(`${chromium.trim()}; ${kRuns} runs each; ${os.cpus().length} cores, load average ` +
  `${loadAtStart.toFixed(1)} at the start and ${os.loadavg()[0].toFixed(1)} at the end`);
console.log(ReportLines(results, kTimeout).join('\n'));

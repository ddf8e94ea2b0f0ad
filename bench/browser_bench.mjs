// browser_bench: how long large published tables take in Chromium, from navigation to the
// first page of rows painted (median of the runs), and on a table that is up the time of a
// page change and of a search. Each case is measured in the form the host program writes
// and, beside it, in the body-row form at the same size; the table shows the goals. The
// export buttons get a table of their own: each button from the click to its file, ours
// beside the plug-in's own.
//
// Run by hand through bench/browser_bench.sh, which starts the servers of the browser tests:
//   bench/browser_bench.sh [--runs N] [--timeout SECONDS] [--local-sizes 1000,10000,...]
//                          [--online-sizes 100000] [--mysql-sizes 1000,1000000]
//                          [--export-sizes 10000,100000] [--export-sources local,online]
//                          [--export-kinds copy,csv,excel,pdf,print] [--only local,online,mysql,exports]
import { execFileSync } from 'node:child_process';
import os from 'node:os';
import { parseArgs } from 'node:util';
import { LaunchBrowser } from '../e2e/lib/browser.mjs';
import { env } from '../e2e/lib/env.mjs';
import { kTableId } from '../e2e/lib/foldgrid.mjs';
import { LocalCsvCase, MySqlCase, OnlineCsvCase } from './browser/cases.mjs';
import { ExportReportLines } from './browser/export_report.mjs';
import { ExportCase, TimeExport } from './browser/exports.mjs';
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
    'export-sizes': { type: 'string', default: '10000,100000' },
    'export-sources': { type: 'string', default: 'local,online' },
    'export-kinds': { type: 'string', default: 'copy,csv,excel,pdf,print' },
    only: { type: 'string', default: 'local,online,mysql,exports' },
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

// The runs of one form, each in a fresh session; the first that does not paint ends them.
async function MeasureForm(form) {
  const times = [];
  const pages = [];
  const searches = [];
  for (let run = 0; run < kRuns; run++) {
    let opened;
    try {
      opened = await TimeToFirstRows(browser.current, form.url, { id: kTableId, timeout: kTimeout });
    } catch (error) {
      if (!(error instanceof TimeoutError)) throw error;
      await browser.Restart();
      return { ...form, timedOut: true };
    }
    times.push(opened.ms);
    pages.push(await TimeTableAction(opened.session.page, kTableId, 'page'));
    searches.push(await TimeTableAction(opened.session.page, kTableId, 'search', kSearchText));
    await opened.session.close();
  }
  return { ...form, firstRows: Median(times), runs: times, page: Median(pages), search: Median(searches) };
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

// Each button of each form of each export case, runs in fresh sessions; the first that does
// not finish ends that button's runs on that form.
async function MeasureExports(exportCase) {
  const kinds = {};
  for (const form of exportCase.Forms()) {
    for (const kind of options['export-kinds'].split(',')) {
      const times = [];
      let last;
      for (let run = 0; run < kRuns; run++) {
        try {
          last = await TimeExport(browser.current, form.url, kind, kTimeout);
        } catch (error) {
          if (!(error instanceof TimeoutError)) throw error;
          await browser.Restart();
          last = { timedOut: true };
          break;
        }
        times.push(last.ms);
        if (last.crashed) break;
      }
      const measured = last.timedOut ? last : { ...last, ms: Median(times), runs: times };
      (kinds[kind] ??= {})[form.kind] = measured;
      console.error(`browser_bench: export ${exportCase.title} ${exportCase.rows} ${kind} ${form.kind}: ` +
        `${measured.timedOut ? 'not done' : `${Math.round(measured.ms)} ms`}`);
    }
  }
  return { ...exportCase, kinds };
}

const exportCases = [];
if (only.has('exports')) {
  for (const source of options['export-sources'].split(',')) {
    exportCases.push(...Sizes(options['export-sizes']).map((rows) => ExportCase(source, rows)));
  }
}

const results = [];
const exportResults = [];
const loadAtStart = os.loadavg()[0];
try {
  // The browser's own start-up is nobody's time.
  await MeasureForm((await LocalCsvCase(10).Forms())[0]);
  for (const benchCase of cases) {
    const measured = [];
    for (const form of await benchCase.Forms()) {
      measured.push(await MeasureForm(form));
      const { firstRows } = measured.at(-1);
      console.error(`browser_bench: ${benchCase.title} ${benchCase.rows} ${form.kind}: ` +
        `${firstRows === undefined ? 'not painted' : `${Math.round(firstRows)} ms`}`);
    }
    results.push({ ...benchCase, measured });
  }
  for (const exportCase of exportCases) exportResults.push(await MeasureExports(exportCase));
} finally {
  await browser.current.close();
}
const chromium = execFileSync(env.chromium, ['--version'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
// The machine may be shared: its load says how far the figures can be trusted.
console.log(`${chromium.trim()}; ${kRuns} runs each; ${os.cpus().length} cores, load average ` +
  `${loadAtStart.toFixed(1)} at the start and ${os.loadavg()[0].toFixed(1)} at the end`);
if (results.length) console.log(ReportLines(results, kTimeout).join('\n'));
if (exportResults.length) console.log(`\n${ExportReportLines(exportResults, kTimeout).join('\n')}`);

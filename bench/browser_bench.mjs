// browser_bench: how long large published tables take in Chromium, from navigation to the
// first page of rows painted (median of the runs), and on a table that is up the time of a
// page change and of a search. Each case is measured in the form the host program writes
// and, beside it, in the body-row form at the same size; the table shows the goals. The
// shards case times a MySQL table on a Spider head over three backends beside the same rows
// on one server, for more actions, and compares every answer of the two. The colour-rule case
// times the same table with and without colour rules, the runs of the two taking turns. The
// export buttons get a table of their own: each button from the click to its file, ours
// beside the plug-in's own.
//
// Run by hand through bench/browser_bench.sh, which starts the servers of the browser tests:
//   bench/browser_bench.sh [--runs N] [--timeout SECONDS] [--local-sizes 1000,10000,...]
//                          [--online-sizes 100000] [--mysql-sizes 1000,1000000] [--shards-rows 10000000]
//                          [--spider-bgs-mode 0|1] [--rules-sizes 100000]
//                          [--export-sizes 10000,100000] [--export-sources local,online]
//                          [--export-kinds copy,csv,excel,pdf,print]
//                          [--only local,online,mysql,shards,rules,exports]
import { execFileSync } from 'node:child_process';
import os from 'node:os';
import { parseArgs } from 'node:util';
import { LaunchBrowser } from '../e2e/lib/browser.mjs';
import { env } from '../e2e/lib/env.mjs';
import { kTableId } from '../e2e/lib/foldgrid.mjs';
import { Cluster } from '../e2e/lib/clusters.mjs';
import { ColorRulesCase, LocalCsvCase, MySqlCase, OnlineCsvCase } from './browser/cases.mjs';
import { ExportReportLines } from './browser/export_report.mjs';
import { ExportCase, TimeExport } from './browser/exports.mjs';
import { CountOrderRows, CreateOrderTables } from './browser/orders_database.mjs';
import { kSearchText } from './browser/orders.mjs';
import { ReportLines, ShardsReportLines } from './browser/report.mjs';
import { ShardActions, ShardsCase, kShardGoals } from './browser/shards_case.mjs';
import { Median, TableAnswer, TableIdle, TimeTableAction, TimeToFirstRows, TimeoutError, Within } from './browser/timing.mjs';

const Sizes = (text) => text.split(',').map(Number);
const { values: options } = parseArgs({
  options: {
    runs: { type: 'string', default: '3' },
    timeout: { type: 'string', default: '60' },
    'local-sizes': { type: 'string', default: '1000,10000,100000' },
    'online-sizes': { type: 'string', default: '100000' },
    'mysql-sizes': { type: 'string', default: '1000,1000000' },
    'shards-rows': { type: 'string', default: '10000000' },
    'spider-bgs-mode': { type: 'string', default: '0' },
    'rules-sizes': { type: 'string', default: '100000' },
    'export-sizes': { type: 'string', default: '10000,100000' },
    'export-sources': { type: 'string', default: 'local,online' },
    'export-kinds': { type: 'string', default: 'copy,csv,excel,pdf,print' },
    only: { type: 'string', default: 'local,online,mysql,shards,rules,exports' },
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

// The form opened in a fresh session, timed to its first rows; null when it has not painted within
// the time limit, and then the browser is started again (and the form's servers drop the request).
async function OpenTimed(form) {
  try {
    return await TimeToFirstRows(browser.current, form.url, { id: kTableId, timeout: kTimeout });
  } catch (error) {
    if (!(error instanceof TimeoutError)) throw error;
    form.Unstick?.();
    await browser.Restart();
    return null;
  }
}

// The runs of one form, each in a fresh session; the first that does not paint ends them.
async function MeasureForm(form) {
  const times = [];
  const pages = [];
  const searches = [];
  for (let run = 0; run < kRuns; run++) {
    const opened = await OpenTimed(form);
    if (!opened) return { ...form, timedOut: true };
    times.push(opened.ms);
    pages.push(await TimeTableAction(opened.session.page, kTableId, 'page'));
    searches.push(await TimeTableAction(opened.session.page, kTableId, 'search', kSearchText));
    await opened.session.close();
  }
  return { ...form, firstRows: Median(times), runs: times, page: Median(pages), search: Median(searches) };
}

// Forms compared with each other take turns run by run, so that the machine's load weighs on
// each alike; each run times ten page changes, painted and by their draw alone. Medians over
// the runs, the page changes of all runs together.
async function MeasurePaired(forms) {
  const runs = forms.map(() => []);
  const Summary = (form, formRuns) => {
    const pages = formRuns.flatMap((r) => r.pages);
    return {
      ...form, firstRows: Median(formRuns.map((r) => r.firstRows)), runs: formRuns.map((r) => r.firstRows),
      page: Median(pages.map((p) => p.painted)), pageDrawn: Median(pages.map((p) => p.drawn)),
      search: Median(formRuns.map((r) => r.search)),
    };
  };
  for (let run = 0; run < kRuns; run++) {
    for (const [i, form] of forms.entries()) {
      const opened = await OpenTimed(form);
      if (!opened) return forms.map((f, j) => (j === i ? { ...f, timedOut: true } : Summary(f, runs[j])));
      const { page } = opened.session;
      const pages = [];
      for (let k = 0; k < 10; k++) pages.push(await TimeTableAction(page, kTableId, 'page', '', { drawn: true }));
      const search = await TimeTableAction(page, kTableId, 'search', kSearchText);
      runs[i].push({ firstRows: opened.ms, pages, search });
      await opened.session.close();
    }
  }
  return forms.map((form, i) => Summary(form, runs[i]));
}

// The runs of one side of the shards case: the first page, then each action on the table that is
// up, timed and its answer kept. An action that does not finish within the time limit is given
// up for the later runs, and the side's servers are made to drop the request.
async function MeasureActions(form, actions) {
  const runs = [];
  const givenUp = new Set();
  for (let run = 0; run < kRuns; run++) {
    const opened = await OpenTimed(form);
    if (!opened) return { ...form, timedOut: true, runs: runs.map((r) => r.firstRows), times: {}, givenUp, answers: {} };
    const { page } = opened.session;
    const measured = { firstRows: opened.ms, times: {}, answers: { first: await TableAnswer(page, kTableId) } };
    for (const { key, action, arg } of actions) {
      if (givenUp.has(key)) continue;
      try {
        measured.times[key] = await Within(kTimeout, TimeTableAction(page, kTableId, action, arg));
        measured.answers[key] = await TableAnswer(page, kTableId);
      } catch (error) {
        if (!(error instanceof TimeoutError)) throw error;
        givenUp.add(key);
        form.Unstick();
        await TableIdle(page, kTableId, kTimeout);
      }
    }
    runs.push(measured);
    await opened.session.close();
  }
  const Times = (key) => runs.map((r) => r.times[key]).filter((ms) => ms !== undefined);
  const times = Object.fromEntries(actions.map(({ key }) => [key, Times(key).length ? Median(Times(key)) : undefined]));
  return { ...form, firstRows: Median(runs.map((r) => r.firstRows)), runs: runs.map((r) => r.firstRows), times, givenUp, answers: runs[0].answers };
}

// Each button of each form of an export case, runs in fresh sessions; the first that does
// not finish, or whose tab runs out of memory, ends that button's runs on that form.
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

const shardRows = only.has('shards') ? Sizes(options['shards-rows']) : [];
const spider = shardRows.length ? await Cluster('spider') : null;

const exportCases = [];
if (only.has('exports')) {
  for (const source of options['export-sources'].split(',')) {
    exportCases.push(...Sizes(options['export-sizes']).map((rows) => ExportCase(source, rows)));
  }
}

const results = [];
const shardResults = [];
const exportResults = [];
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
  for (const rows of shardRows) {
    const benchCase = ShardsCase(rows, spider, { bgsMode: Number(options['spider-bgs-mode']) });
    const actions = ShardActions(rows);
    const measured = [];
    for (const form of await benchCase.Forms()) {
      measured.push(await MeasureActions(form, actions));
      console.error(`browser_bench: ${benchCase.title} ${rows} ${form.how}: ${JSON.stringify(measured.at(-1).times)}`);
    }
    shardResults.push({ ...benchCase, actions, measured });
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
if (shardResults.length) console.log(`\n${ShardsReportLines(shardResults, kTimeout, kShardGoals).join('\n')}`);
if (exportResults.length) console.log(`\n${ExportReportLines(exportResults, kTimeout).join('\n')}`);

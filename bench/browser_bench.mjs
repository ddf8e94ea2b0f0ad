// browser_bench: how long large published tables take in Chromium, from navigation to the
// first page of rows painted (median of the runs), and on a table that is up the time of a
// page change and of a search. Each case is measured in the form that lets the plug-in
// take the rows as data and, beside it, in the body-row form at the same size.
//
// Run by hand through bench/browser_bench.sh, which starts the servers of the browser tests:
//   bench/browser_bench.sh [--runs N] [--timeout SECONDS] [--local-sizes 1000,10000,...]
//                          [--online-sizes 100000] [--mysql-sizes 1000,1000000] [--only local,online,mysql]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { LaunchBrowser } from '../e2e/lib/browser.mjs';
import { env } from '../e2e/lib/env.mjs';
import { LocalFile, PublishTable, ServeDataFile, kTableId } from '../e2e/lib/foldgrid.mjs';
import {
  CountOrderRows, CreateOrderTables, OrdersTable, kDatabase, kPassword, kUser,
} from './browser/orders_database.mjs';
import { OrdersCsv, kOrderColumns, kSearchText } from './browser/orders.mjs';
import * as Forms from './browser/page_forms.mjs';
import { Median, TimeTableAction, TimeToFirstRows, TimeoutError } from './browser/timing.mjs';

const Sizes = (text) => text.split(',').map(Number);
const { values: options } = parseArgs({
  options: {
    runs: { type: 'string', default: '3' },
    timeout: { type: 'string', default: '60' },
    'local-sizes': { type: 'string', default: '1000,10000,100000' },
    'online-sizes': { type: 'string', default: '100000' },
    'mysql-sizes': { type: 'string', default: '1000,1000000' },
    only: { type: 'string', default: 'local,online,mysql' },
  },
});
const kRuns = Number(options.runs);
const kTimeout = Number(options.timeout) * 1000;

// The sample table's options: all six buttons, priorities, link detection, selectable rows.
const kSampleOptions = {
  m_arrColumns: kOrderColumns,
  m_bDetectUrls: 1,
  m_strUrlTarget: '_blank',
  m_nPageLength: 25,
  m_nPagingType: 5,
  m_bSelectableRows: 1,
  m_bButtonColVis: 1, m_bButtonCopy: 1, m_bButtonCsv: 1, m_bButtonExcel: 1, m_bButtonPdf: 1, m_bButtonPrint: 1,
};

// ---- The pages of each case ------------------------------------------------------------

// Publishes the table and writes both forms beside the published page, the one the host
// program writes as it is and the other through a hand transform; a form is { name, url }
// or { name, missing: why }.
function WriteForms(name, settings, { toData, toBody, isData, dataLabel = 'data' }) {
  const url = PublishTable(name, settings);
  const folder = path.join(env.www, name);
  const pageName = path.basename(new URL(url).pathname);
  const published = fs.readFileSync(path.join(folder, pageName), 'utf8');
  const Write = (form, page) => {
    const kind = form === 'data' ? dataLabel : 'body-row';
    if (!page) return { name: form, missing: `the host program writes no ${kind} page yet` };
    const file = `${form}-${pageName}`;
    fs.writeFileSync(path.join(folder, file), page);
    return { name: form, url: new URL(file, url).href };
  };
  const publishedIsData = isData(published);
  return [
    Write('data', publishedIsData ? published : toData?.(published)),
    Write('body', publishedIsData ? toBody?.(published) : published),
  ];
}

function LocalCsvCase(rows) {
  const settings = {
    ...kSampleOptions, m_nDataSource: 0, m_strSeparator: ';',
    m_strFileName: LocalFile(`orders-${rows}.csv`, OrdersCsv(rows)),
  };
  return {
    title: 'CSV (local)', rows,
    forms: () => WriteForms(`bench-local-${rows}`, settings, {
      isData: (page) => Forms.IsLocalDataForm(page),
      toData: (page) => Forms.LocalToDataForm(page, kTableId, kOrderColumns.length),
      toBody: (page) => Forms.LocalToBodyForm(page, kTableId),
    }),
  };
}

function OnlineCsvCase(rows) {
  const url = ServeDataFile(`orders-${rows}.csv`, OrdersCsv(rows));
  const loader = { url, lineEnding: 0, separator: ';', columnCount: kOrderColumns.length, detectUrls: true,
    target: kSampleOptions.m_strUrlTarget };
  const settings = { ...kSampleOptions, m_nDataSource: 1, m_strUrl: url, m_nLineEnding: 0, m_strSeparator: ';' };
  return {
    title: 'CSV (online)', rows,
    forms: () => WriteForms(`bench-online-${rows}`, settings, {
      isData: (page) => !Forms.IsOnlineBodyForm(page),
      toData: (page) => Forms.OnlineToDataForm(page, kTableId, loader),
      toBody: (page) => Forms.OnlineToBodyForm(page, kTableId, loader),
    }),
  };
}

// The published PHP page as it is: the server-side page once there is one, body rows today.
function MySqlCase(rows) {
  const settings = {
    ...kSampleOptions, m_nDataSource: 2, m_strMySqlServer: `127.0.0.1:${env.mysqlPort}`, m_strMySqlUser: kUser,
    m_strMySqlPassword: kPassword, m_strMySqlDatabase: kDatabase, m_strMySqlTable: OrdersTable(rows),
  };
  return {
    title: 'MySQL', rows, dataLabel: 'server-side',
    forms: () => WriteForms(`bench-mysql-${rows}`, settings, {
      isData: (page) => page.includes('serverSide: true'), dataLabel: 'server-side',
    }),
  };
}

// ---- Measuring -----------------------------------------------------------------------

// The browser, started again after a page that did not finish.
const browser = {
  current: await LaunchBrowser(),
  async Restart() {
    await this.current.close();
    this.current = await LaunchBrowser();
  },
};

// The runs of one form, each in a fresh session; the table actions are timed on the last one.
async function MeasureForm(form) {
  if (form.missing) return { form: form.name, note: form.missing };
  const times = [];
  let actions = {};
  for (let run = 0; run < kRuns; run++) {
    let opened;
    try {
      opened = await TimeToFirstRows(browser.current, form.url, { id: kTableId, timeout: kTimeout });
    } catch (error) {
      if (!(error instanceof TimeoutError)) throw error;
      await browser.Restart();
      return { form: form.name, note: `skipped: ${error.message}`, timedOut: true };
    }
    times.push(opened.ms);
    if (run === kRuns - 1) {
      actions = {
        page: await TimeTableAction(opened.session.page, kTableId, 'page'),
        search: await TimeTableAction(opened.session.page, kTableId, 'search', kSearchText),
      };
    }
    await opened.session.close();
  }
  return { form: form.name, firstRows: Median(times), runs: times, ...actions };
}

// ---- Report --------------------------------------------------------------------------

const Seconds = (ms) => (ms === undefined ? '' : `${(ms / 1000).toFixed(2)} s`);
const Milliseconds = (ms) => (ms === undefined ? '' : `${Math.round(ms)} ms`);

function ReportLines(results) {
  const lines = [
    '| Case | Rows | Form | First rows painted | Runs | Against body rows | Page change | Search |',
    '|---|---|---|---|---|---|---|---|',
  ];
  for (const { title, rows, dataLabel, measured } of results) {
    const body = measured.find((m) => m.form === 'body');
    for (const m of measured) {
      const label = m.form === 'data' ? dataLabel ?? 'data' : 'body rows';
      let factor = '';
      if (m.form === 'data' && m.firstRows && body?.firstRows) {
        factor = `${(body.firstRows / m.firstRows).toFixed(1)}x faster`;
      } else if (m.form === 'data' && m.firstRows && body?.timedOut) {
        factor = `over ${Math.floor(kTimeout / m.firstRows)}x faster`;
      }
      const first = m.note ?? Seconds(m.firstRows);
      const runs = m.runs ? m.runs.map((ms) => (ms / 1000).toFixed(2)).join(' / ') : '';
      lines.push(`| ${title} | ${rows.toLocaleString('en-US')} | ${label} | ${first} | ${runs} | ${factor} | ` +
        `${Milliseconds(m.page)} | ${Milliseconds(m.search)} |`);
    }
  }
  return lines;
}

// ---- Main ----------------------------------------------------------------------------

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

const results = [];
const loadAtStart = os.loadavg()[0];
try {
  // The browser's own start-up is nobody's time.
  await MeasureForm(LocalCsvCase(10).forms()[1]);
  for (const benchCase of cases) {
    const measured = [];
    for (const form of benchCase.forms()) {
      measured.push(await MeasureForm(form));
      console.error(`browser_bench: ${benchCase.title} ${benchCase.rows} ${form.name}: ` +
        `${measured.at(-1).note ?? Seconds(measured.at(-1).firstRows)}`);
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
console.log(ReportLines(results).join('\n'));

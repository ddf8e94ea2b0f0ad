// The export buttons on large tables: from the click to the file (the download saved, the
// clipboard written, the print view laid out), for each button, on the page the host
// program writes and on the same page with the export programs cut out (the plug-in's own
// exports, "before").
import fs from 'node:fs';
import path from 'node:path';
import { env } from '../../e2e/lib/env.mjs';
import { ExportButton, WatchExports } from '../../e2e/lib/export_capture.mjs';
import { WithoutExportPrograms } from '../../e2e/lib/export_forms.mjs';
import { LocalFile, PublishTable, ServeDataFile } from '../../e2e/lib/foldgrid.mjs';
import { Loaded } from '../../e2e/lib/table.mjs';
import { OrdersCsv, kOrderColumns } from './orders.mjs';
import { TimeoutError, Within } from './timing.mjs';

// The sample table's options, as the other cases have them: all six buttons, links.
const kOptions = {
  m_arrColumns: kOrderColumns, m_bDetectUrls: 1, m_strUrlTarget: '_blank', m_nPageLength: 25, m_nPagingType: 5,
  m_bButtonColVis: 1, m_bButtonCopy: 1, m_bButtonCsv: 1, m_bButtonExcel: 1, m_bButtonPdf: 1, m_bButtonPrint: 1,
};

const kSources = {
  local: { title: 'CSV (local)', Settings: (rows) => ({ m_nDataSource: 0, m_strSeparator: ';',
    m_strFileName: LocalFile(`orders-${rows}.csv`, OrdersCsv(rows)) }) },
  online: { title: 'CSV (online)', Settings: (rows) => ({ m_nDataSource: 1, m_nLineEnding: 0, m_strSeparator: ';',
    m_strUrl: ServeDataFile(`orders-${rows}.csv`, OrdersCsv(rows)) }) },
};

// A form is { kind: 'after' | 'before', url }; the plug-in's own page is written beside the
// published one, so that both find the same carried files.
export function ExportCase(source, rows) {
  const { title, Settings } = kSources[source];
  return {
    source, title, rows,
    Forms() {
      const url = PublishTable(`bench-exports-${source}-${rows}`, { ...kOptions, ...Settings(rows) });
      const file = path.join(env.www, `bench-exports-${source}-${rows}`, path.basename(new URL(url).pathname));
      const before = `before-${path.basename(file)}`;
      fs.writeFileSync(path.join(path.dirname(file), before), WithoutExportPrograms(fs.readFileSync(file, 'utf8'), env.repo));
      return [{ kind: 'after', url }, { kind: 'before', url: new URL(before, url).href }];
    },
  };
}

// What ends an export: its file, or the line that refuses it.
const kEnds = {
  async csv(page) { return SavedDownload(page); },
  async excel(page) { return SavedDownload(page); },
  async pdf(page) { return Promise.race([SavedDownload(page), Refused(page)]); },
  async copy(page) {
    const info = await page.waitForSelector('#datatables_buttons_info', { timeout: 0 });
    const said = await info.textContent();
    return /Copied/.test(said) ? {} : { note: 'the browser refused the copy (more than 5 s after the click)' };
  },
  async print(page) {
    const laidOut = page.waitForFunction(() => window.printView && window.printView.document.querySelector('tbody tr'),
      null, { polling: 50, timeout: 0 }).then(() => page.evaluate(() => new Promise((resolve) =>
      window.printView.requestAnimationFrame(() => window.printView.setTimeout(resolve, 0))))).then(() => ({}));
    return Promise.race([laidOut, Refused(page)]);
  },
};

// A tab that runs out of memory is closed by the browser.
function Crashed(page) {
  return new Promise((resolve) => page.once('crash', () => resolve({ crashed: true })));
}

async function SavedDownload(page) {
  const download = await page.waitForEvent('download', { timeout: 0 });
  await download.path();
  return {};
}

async function Refused(page) {
  const info = await page.waitForSelector('#datatables_buttons_info', { timeout: 0 });
  return { refused: await info.textContent() };
}

// Milliseconds from the click on that button to the end of its export, in a fresh session.
export async function TimeExport(browser, url, kind, timeout) {
  const session = await browser.NewSession({ permissions: ['clipboard-read', 'clipboard-write'] });
  try {
    const page = await session.Open(url);
    await Loaded(page);
    await WatchExports(page);
    const ended = Promise.race([kEnds[kind](page), Crashed(page)]);
    const start = Date.now();
    // The click returns only once the page has handled it, which a long export holds up:
    // the time limit counts from the click.
    const clicked = ExportButton(page, kind).click({ noWaitAfter: true, timeout: 0 });
    const end = await Within(timeout, Promise.all([ended, clicked.catch(() => {})]).then(([done]) => done));
    const ms = Date.now() - start;
    if (session.problems.length && !end.crashed) throw new Error(session.problems.join('; '));
    await session.close();
    return { ms, ...end };
  } catch (error) {
    // A page still busy cannot be closed: the caller ends the whole browser.
    if (error instanceof TimeoutError) throw error;
    await session.close();
    throw error;
  }
}

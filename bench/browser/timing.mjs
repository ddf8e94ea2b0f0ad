// Times published pages in Chromium: from navigation to the first page of rows painted,
// and, on a table that is up, a page change and a search.

// Runs in the page before its own scripts: once the plug-in's wrapper holds a row that is
// not the empty-table row, the next task after that frame notes the time.
function PaintProbe(id) {
  const Check = () => {
    const wrapper = document.getElementById(`${id}_wrapper`);
    if (wrapper && wrapper.querySelector('tbody td:not(.dataTables_empty)')) {
      setTimeout(() => { window.firstRowsPainted = performance.now(); }, 0);
      return;
    }
    requestAnimationFrame(Check);
  };
  requestAnimationFrame(Check);
}

export class TimeoutError extends Error {
  name = 'TimeoutError';
}

// The page's own wait gives up only when the page answers, and a page busy in one long
// task does not: the time limit is kept here.
export function Within(ms, promise) {
  let timer;
  const expired = new Promise((_, reject) => { timer = setTimeout(() => reject(new TimeoutError()), ms); });
  promise.catch(() => {});  // once the browser is closed, the wait fails too late to matter
  return Promise.race([promise, expired]).finally(() => clearTimeout(timer));
}

// Milliseconds from navigation to the first rows painted, in a fresh session of its own.
export async function TimeToFirstRows(browser, url, { id, timeout, viewport }) {
  const session = await browser.NewSession({ viewport });
  try {
    await session.page.addInitScript(PaintProbe, id);
    await session.page.goto(url, { waitUntil: 'commit', timeout });
    const painted = session.page.waitForFunction(() => window.firstRowsPainted, null, { timeout: 0, polling: 50 });
    await Within(timeout, painted);
    const ms = await session.page.evaluate(() => window.firstRowsPainted);
    if (session.problems.length) throw new Error(session.problems.join('; '));
    return { ms, session };
  } catch (error) {
    // A page still busy cannot be closed: the caller ends the whole browser.
    if (error.name === 'TimeoutError') throw new TimeoutError(`no rows after ${timeout / 1000} s`);
    await session.close();
    throw error;
  }
}

// Milliseconds from an action on the table's API to its next draw painted: the next page, the
// last page, page number `arg`, ordered by column `arg` (the search cleared), or a search for `arg`.
// With drawn, also to the end of the draw itself ({ painted, drawn }), which the frames do not round up.
export async function TimeTableAction(page, id, action, arg = '', { drawn = false } = {}) {
  const times = await page.evaluate(async ([tableId, what, value]) => {
    const kActions = {
      page: (api) => api.page('next').draw('page'),
      last: (api) => api.page('last').draw('page'),
      goto: (api, number) => api.page(number).draw('page'),
      order: (api, column) => api.search('').order([column, 'asc']).draw(),
      search: (api, text) => api.search(text).draw(),
    };
    const table = window.jQuery(`#${tableId}`);
    let drawEnd = 0;
    const painted = new Promise((resolve) => table.one('draw.dt', () => {
      drawEnd = performance.now();
      requestAnimationFrame(() => setTimeout(resolve, 0));
    }));
    const start = performance.now();
    kActions[what](table.DataTable(), value);
    await painted;
    return { painted: performance.now() - start, drawn: drawEnd - start };
  }, [id, action, arg]);
  return drawn ? times : times.painted;
}

// What the table shows now: its counts and the rows of the page, to compare two servers' answers.
export function TableAnswer(page, id) {
  return page.evaluate((tableId) => {
    const api = window.jQuery(`#${tableId}`).DataTable();
    const { recordsTotal, recordsDisplay, start } = api.page.info();
    return { recordsTotal, recordsDisplay, start, rows: api.rows({ page: 'current' }).data().toArray() };
  }, id);
}

// Resolves when the table has no request under way.
export function TableIdle(page, id, timeout) {
  return page.waitForFunction((tableId) => document.getElementById(`${tableId}_processing`)?.style.display === 'none',
    id, { timeout, polling: 100 });
}

export function Median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

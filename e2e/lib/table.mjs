// Reads and drives a published table the way a visitor sees it.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { kTableId } from './foldgrid.mjs';
import { ZipEntries } from './zip_entries.mjs';

export const kTable = `#${kTableId}`;
export const kWrapper = `#cv_${kTableId}`;

// Waits until the table holds its rows: a table that fetches them is drawn first without.
export async function Loaded(page) {
  await page.waitForFunction((id) => {
    const $ = window.jQuery;
    return $ && $.fn.dataTable && $.fn.dataTable.isDataTable(`#${id}`) &&
      $(`#${id}`).DataTable().settings()[0]._bInitComplete;
  }, kTableId);
  return page;
}

// The cell texts of the body rows on screen (child rows of collapsed columns left out).
export function Rows(page) {
  return page.$$eval(`${kTable} > tbody > tr:not(.child)`, (rows) =>
    rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
}

// One column's texts, by its position in the row.
export async function Column(page, index) {
  return (await Rows(page)).map((row) => row[index]);
}

export function Headers(page) {
  return page.$$eval(`${kTable} > thead th`, (cells) =>
    cells.filter((cell) => getComputedStyle(cell).display !== 'none').map((cell) => cell.textContent));
}

// How many blocks of rows as data (not as body rows) the page carries.
export function DataBlocks(page) {
  return page.$$eval('script[type="application/json"]', (scripts) => scripts.length);
}

export function Info(page) {
  return page.textContent(`#${kTableId}_info`);
}

// The info line of the first page when a search leaves count of the total rows.
export function FirstPageInfo(count, total) {
  const shown = count ? `1 to ${Math.min(count, 10)}` : '0 to 0';
  const filtered = count === total ? '' : ` (filtered from ${total.toLocaleString('en')} total entries)`;
  return `Showing ${shown} of ${count.toLocaleString('en')} entries${filtered}`;
}

export async function Search(page, text) {
  await page.fill(`#${kTableId}_filter input`, text);
}

// Types into the search field under the column of that title.
export async function FilterColumn(page, title, text) {
  await page.fill(`${kTable} tfoot input[aria-label="${title}"]`, text);
}

export async function SortBy(page, title) {
  await page.click(`${kTable} > thead th:text-is("${title}")`);
}

// Clicks a paging control by its visible text.
export async function Paginate(page, text) {
  await page.click(`#${kTableId}_paginate .paginate_button:text-is("${text}")`);
}

// What the plug-in was configured with, straight from its settings object.
export function Language(page) {
  return page.evaluate((id) => window.jQuery(`#${id}`).DataTable().settings()[0].oLanguage, kTableId);
}

export function Csv(lines, { separator = ';', lineEnd = '\n' } = {}) {
  return lines.map((fields) => fields.join(separator)).join(lineEnd) + lineEnd;
}

// An export button, by its caption.
export function Button(page, caption) {
  return page.locator(`${kWrapper} .dt-buttons .dt-button`, { hasText: caption });
}

// Clicks what starts a download (a button, a link) and returns the file the browser saves.
export async function Saved(page, locator) {
  const [download] = await Promise.all([page.waitForEvent('download'), locator.click()]);
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'foldgrid-download-')), download.suggestedFilename());
  await download.saveAs(file);
  return { name: download.suggestedFilename(), file, bytes: fs.readFileSync(file) };
}

// Clicks an export button, by its caption, and returns the file it makes the browser save.
export function Download(page, caption) {
  return Saved(page, Button(page, caption));
}

// The first sheet of a downloaded workbook, as its XML text.
export function FirstSheet(download) {
  return ZipEntries(download.bytes).get('xl/worksheets/sheet1.xml').toString('utf8');
}

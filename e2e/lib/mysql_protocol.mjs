// Asks a MySQL page for rows the way the plug-in's server-side processing does, and
// works out from the fixture which rows the answer must hold.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { env } from './env.mjs';
import { kTableId } from './foldgrid.mjs';

// The request the plug-in makes for one draw; extra entries are appended as they are.
export function DrawQuery({ draw = 1, start = 0, length = 10, search = '', order = [[0, 'asc']], columns = 0 } = {}) {
  const query = new URLSearchParams({ foldgrid: kTableId, draw: String(draw), start: String(start), length: String(length) });
  for (let i = 0; i < columns; i++) {
    query.append(`columns[${i}][data]`, String(i));
    query.append(`columns[${i}][searchable]`, 'true');
    query.append(`columns[${i}][orderable]`, 'true');
  }
  order.forEach(([column, dir], i) => {
    query.append(`order[${i}][column]`, String(column));
    query.append(`order[${i}][dir]`, dir);
  });
  query.append('search[value]', search);
  query.append('search[regex]', 'false');
  return query.toString();
}

// A request of the people table's page (four columns, 50 rows) with searches of single columns,
// { column: text }, and of the whole table.
export function ColumnSearchQuery(columnSearches, search = '') {
  const extra = Object.entries(columnSearches).map(([key, value]) =>
    `&${encodeURIComponent(`columns[${key}][search][value]`)}=${encodeURIComponent(value)}`).join('');
  return DrawQuery({ search, columns: 4, length: 50 }) + extra;
}

// Fetches one answer and checks that it is JSON and nothing else; timeout: milliseconds to give
// up after; with lists, one that holds the lists' values the query asked for.
export async function Answer(pageUrl, query, { timeout, lists = false } = {}) {
  const response = await fetch(`${pageUrl}?${query}`, timeout ? { signal: AbortSignal.timeout(timeout) } : {});
  const body = await response.text();
  assert.equal(response.status, 200, body);
  assert.match(response.headers.get('content-type'), /^application\/json/);
  assert.match(body, /^\{"draw":/, 'the answer begins with anything but its JSON');
  const answer = JSON.parse(body);
  assert.deepEqual(Object.keys(answer), ['draw', 'recordsTotal', 'recordsFiltered', 'data', ...(lists ? ['lists'] : [])]);
  assert.ok(Number.isInteger(answer.draw), `draw ${answer.draw} is no integer`);
  return answer;
}

// The words of a search as the plug-in's own search splits them: at blanks, a quoted
// phrase as one word.
export function SearchWords(search) {
  const words = (search.match(/"[^"]+"|[^ ]+/g) ?? []).map((word) => word.replaceAll('"', ''));
  return [...new Set(words)].filter((word) => word !== '');
}

// Rows (arrays of cell texts, null for NULL) as the page must answer for a request:
// every word in some searchable column, ignoring case; ordered with the first column
// last as tie-breaker.
export function Expected(rows, { searchable, search = '', order = [[0, 'asc']], start = 0, length = 10 }) {
  const words = SearchWords(search).map((word) => word.toLowerCase());
  const found = rows.filter((row) => words.every((word) =>
    searchable.some((column) => String(row[column] ?? '').toLowerCase().includes(word))));
  const keys = [...order];
  if (keys.length && !keys.some(([column]) => column === 0)) keys.push([0, 'asc']);
  const Compare = (a, b) => {
    for (const [column, dir] of keys) {
      const x = a[column];
      const y = b[column];
      const sign = dir === 'desc' ? -1 : 1;
      if (x === y) continue;
      if (x === null) return -sign;
      if (y === null) return sign;
      return (x < y ? -1 : 1) * sign;
    }
    return 0;
  };
  const sorted = keys.length ? found.slice().sort(Compare) : found;
  return { recordsTotal: rows.length, recordsFiltered: found.length, rows: sorted.slice(start, start + length) };
}

// The PHP server's log so far, line by line.
export function PhpLog() {
  const file = path.join(env.work, 'logs', 'php.log');
  return fs.existsSync(file) ? fs.readFileSync(file, 'utf8').split('\n') : [];
}

// The warnings and errors PHP logged for the pages below the served folder FOLDER.
export function PhpProblems(folder) {
  return PhpLog().filter((line) => /PHP (Warning|Notice|Deprecated|Fatal error|Parse error)/.test(line) &&
    line.includes(`/${folder}/`));
}

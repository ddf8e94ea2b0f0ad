// A JSON endpoint that pages, searches and orders a generated data set on the server, as the
// table's server-side mode asks: draw, start, length, search[value], order[i][column|dir] (by
// every column asked for, in turn), and
// each searchable column's own columns[i][search][value]; a column whose request names the
// kind "list" is matched exactly, one of kind "range" ("FROM~TO") by number or date, and the
// first request's "lists" asks for the values of those columns (as the user guide says).
// /rows holds 100,000 generated rows, /filters the rows of the filter kinds' tests.
import http from 'node:http';
import { AsNumber, FilterRows } from '../lib/filter_rows.mjs';

export const kRowCount = 100_000;
export const kColumns = ['Code', 'Name', 'City', 'Amount'];

const kFirst = ['Anna', 'Bruno', 'Chloé', 'Dmitri', 'Elif', 'Farid', 'Greta', 'Hiro', 'Inès', 'Jonas', 'Kofi'];
const kLast = ['Meyer', 'Okafor', 'Larsen', 'Novák', 'Silva', 'Tanaka', 'Weiß', 'Yilmaz', 'Zhou'];
const kCities = ['Berlin', 'Lagos', 'Oslo', 'Porto', 'Kyoto', 'Quito', 'Riga'];

// Row i (0-based) of the data set; the same for every run.
export function MakeRow(i) {
  const id = i + 1;
  return [
    `FG-${String(id).padStart(6, '0')}`,
    `${kFirst[i % kFirst.length]} ${kLast[(i * 7) % kLast.length]}`,
    kCities[(i * 3) % kCities.length],
    ((id * 7919) % 100000) / 100,
  ];
}

// A data set with how each of its columns compares: 'number', 'date' or 'text'.
function DataSet(rows, compared) {
  return { rows, compared, sorted: new Map() };
}

const kDataSets = {
  '/rows': DataSet(Array.from({ length: kRowCount }, (_, i) => MakeRow(i)), ['text', 'text', 'text', 'number']),
  '/filters': DataSet(FilterRows(undefined, { hostile: true }), ['number', 'text', 'number', 'date', 'text', 'text', 'number']),
};
const kMostListValues = 500;

// Ordered by each requested column in turn, the later ones deciding only between rows the
// earlier ones hold equal; rows equal in all keep the data set's order.
function SortedRows(set, keys) {
  const cacheKey = keys.map(({ column, dir }) => `${column}:${dir}`).join(',');
  if (!set.sorted.has(cacheKey)) {
    const sorted = set.rows.slice().sort((a, b) => {
      for (const { column, dir } of keys) {
        const order = set.compared[column] === 'number' ? AsNumber(a[column]) - AsNumber(b[column])
          : String(a[column]).localeCompare(String(b[column]));
        if (order) return dir === 'desc' ? -order : order;
      }
      return 0;
    });
    set.sorted.set(cacheKey, sorted);
  }
  return set.sorted.get(cacheKey);
}

function OrderKeys(set, params) {
  const keys = [];
  for (let i = 0; params.has(`order[${i}][column]`); i++) {
    const column = Number.parseInt(params.get(`order[${i}][column]`), 10);
    if (column >= 0 && column < set.compared.length && !keys.some((key) => key.column === column)) {
      keys.push({ column, dir: params.get(`order[${i}][dir]`) === 'desc' ? 'desc' : 'asc' });
    }
  }
  return keys;
}

// "FROM~TO" of plain numbers or year-month-day dates (a time after a "T"); an upper date
// without a time takes in its whole day, a bound written otherwise is left open.
function InRange(set, column, range) {
  const bounds = range.split('~');
  if (bounds.length !== 2) return () => true;
  const date = set.compared[column] === 'date';
  const form = date ? /^\d{4}-\d{2}-\d{2}(T\d{2}:\d{2}:\d{2})?$/ : /^-?\d+(\.\d+)?$/;
  const [low, high] = bounds.map((bound) => (form.test(bound) ? bound : null));
  const Value = (cell) => (date ? String(cell).replace(' ', 'T') : AsNumber(cell));
  const Bound = (bound) => (date ? bound : Number(bound));
  return (row) => {
    const value = Value(row[column]);
    if (low !== null && !(value >= Bound(low))) return false;
    if (high === null) return true;
    return date && high.length === 10 ? value.slice(0, 10) <= high : value <= Bound(high);
  };
}

function Lists(set, asked) {
  const lists = {};
  for (const position of asked.split(',')) {
    const column = Number.parseInt(position, 10);
    if (!(column >= 0 && column < set.compared.length)) continue;
    const values = [...new Set(set.rows.map((row) => String(row[column])).filter((value) => value !== ''))].sort();
    lists[column] = values.length > kMostListValues ? false : values;
  }
  return lists;
}

// Answers one request of the protocol from its query parameters.
export function Answer(params, set = kDataSets['/rows']) {
  const { rows } = set;
  const draw = Number.parseInt(params.get('draw') ?? '0', 10) || 0;
  const start = Math.max(0, Number.parseInt(params.get('start') ?? '0', 10) || 0);
  const lengthParam = Number.parseInt(params.get('length') ?? '10', 10);
  const length = Number.isNaN(lengthParam) ? 10 : lengthParam;
  const columns = set.compared.length;
  const keys = OrderKeys(set, params);
  let data = keys.length ? SortedRows(set, keys) : rows;
  const search = (params.get('search[value]') ?? '').toLowerCase();
  if (search) data = data.filter((row) => row.some((cell) => String(cell).toLowerCase().includes(search)));
  for (let i = 0; i < columns; i++) {
    const value = params.get(`columns[${i}][search][value]`) ?? '';
    if (!value || params.get(`columns[${i}][searchable]`) === 'false') continue;
    const kind = params.get(`columns[${i}][search][kind]`);
    if (kind === 'list') data = data.filter((row) => String(row[i]) === value);
    else if (kind === 'range') data = data.filter(InRange(set, i, value));
    else data = data.filter((row) => String(row[i]).toLowerCase().includes(value.toLowerCase()));
  }
  const page = length < 0 ? data.slice(start) : data.slice(start, start + Math.min(length, 1000));
  const answer = {
    draw,
    recordsTotal: rows.length,
    recordsFiltered: data.length,
    data: page.map((row) => row.map(String)),
  };
  if (params.has('lists')) answer.lists = Lists(set, params.get('lists'));
  return answer;
}

export function StartAjaxServer({ port }) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    const headers = { 'Access-Control-Allow-Origin': '*', 'Cache-Control': 'no-store' };
    const set = kDataSets[url.pathname];
    if (!set) {
      res.writeHead(404, headers).end();
      return;
    }
    res.writeHead(200, { ...headers, 'Content-Type': 'application/json' });
    res.end(JSON.stringify(Answer(url.searchParams, set)));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

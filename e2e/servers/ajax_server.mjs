// A JSON endpoint that pages, searches and orders a generated data set on the server, as the
// table's server-side mode asks: draw, start, length, search[value], order[i][column|dir] (by
// every column asked for, in turn), and
// each searchable column's own columns[i][search][value].
import http from 'node:http';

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

const rows = Array.from({ length: kRowCount }, (_, i) => MakeRow(i));
const sortedCache = new Map();

// Ordered by each requested column in turn, the later ones deciding only between rows the
// earlier ones hold equal; rows equal in all keep the data set's order.
function SortedRows(keys) {
  const cacheKey = keys.map(({ column, dir }) => `${column}:${dir}`).join(',');
  if (!sortedCache.has(cacheKey)) {
    const sorted = rows.slice().sort((a, b) => {
      for (const { column, dir } of keys) {
        const order = typeof a[column] === 'number' ? a[column] - b[column] : String(a[column]).localeCompare(String(b[column]));
        if (order) return dir === 'desc' ? -order : order;
      }
      return 0;
    });
    sortedCache.set(cacheKey, sorted);
  }
  return sortedCache.get(cacheKey);
}

function OrderKeys(params) {
  const keys = [];
  for (let i = 0; params.has(`order[${i}][column]`); i++) {
    const column = Number.parseInt(params.get(`order[${i}][column]`), 10);
    if (column >= 0 && column < kColumns.length && !keys.some((key) => key.column === column)) {
      keys.push({ column, dir: params.get(`order[${i}][dir]`) === 'desc' ? 'desc' : 'asc' });
    }
  }
  return keys;
}

// Answers one request of the protocol from its query parameters.
export function Answer(params) {
  const draw = Number.parseInt(params.get('draw') ?? '0', 10) || 0;
  const start = Math.max(0, Number.parseInt(params.get('start') ?? '0', 10) || 0);
  const lengthParam = Number.parseInt(params.get('length') ?? '10', 10);
  const length = Number.isNaN(lengthParam) ? 10 : lengthParam;
  const keys = OrderKeys(params);
  let data = keys.length ? SortedRows(keys) : rows;
  const search = (params.get('search[value]') ?? '').toLowerCase();
  if (search) data = data.filter((row) => row.some((cell) => String(cell).toLowerCase().includes(search)));
  kColumns.forEach((_, i) => {
    const own = (params.get(`columns[${i}][search][value]`) ?? '').toLowerCase();
    if (own && params.get(`columns[${i}][searchable]`) !== 'false') {
      data = data.filter((row) => String(row[i]).toLowerCase().includes(own));
    }
  });
  const page = length < 0 ? data.slice(start) : data.slice(start, start + Math.min(length, 1000));
  return {
    draw,
    recordsTotal: rows.length,
    recordsFiltered: data.length,
    data: page.map((row) => row.map(String)),
  };
}

export function StartAjaxServer({ port }) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    const headers = { 'Access-Control-Allow-Origin': '*', 'Cache-Control': 'no-store' };
    if (url.pathname !== '/rows') {
      res.writeHead(404, headers).end();
      return;
    }
    res.writeHead(200, { ...headers, 'Content-Type': 'application/json' });
    res.end(JSON.stringify(Answer(url.searchParams)));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

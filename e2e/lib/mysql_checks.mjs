// The requests that prove a MySQL page's server-side answers, shared by the tests against one
// server and those against several: each table of cases says what it asks and, where the
// fixture decides it, what the answer must hold.
import { kItemColumns, kItems } from './mysql_fixture.mjs';
import { kPeople, kPeopleCount } from './people_fixture.mjs';

// The most rows the page gives for one request.
export const kMostPerRequest = 1000;

// Pages of the items table: each variant's settings, the rows its query gives, and which
// columns search and order.
export const kItemsVariants = [
  {
    name: 'every field',
    settings: {},
    rows: kItems,
    searchable: [0, 1, 2, 3],
  },
  {
    name: 'a fields list',
    settings: { m_strMySqlFields: 'id, label, grade', m_arrColumns: ['Id|num|true|true|true|', 'Label|string|true|true|true|', 'Grade|num|true|true|true|'] },
    rows: kItems.map(([id, label, , , grade]) => [id, label, grade]),
    searchable: [0, 1, 2],
  },
  {
    name: 'a filter',
    settings: { m_strMySqlFilter: 'id > 100' },
    rows: kItems.filter(([id]) => id > 100),
    searchable: [0, 1, 2, 3],
  },
  {
    name: 'custom SQL ending in a comment',
    settings: {
      m_strMySqlFields: 'id', m_strMySqlFilter: 'id = 1', m_arrColumns: kItemColumns.slice(0, 3),
      m_strCustomSql: "SELECT id, CONCAT(label, '!') AS shout, city\r\nFROM items WHERE grade <> 3 -- every grade but 3",
    },
    rows: kItems.filter((row) => row[4] !== 3).map(([id, label, city]) => [id, `${label}!`, city]),
    searchable: [0, 1, 2],
  },
  {
    name: 'custom SQL ending in a semicolon',
    settings: { m_strCustomSql: 'SELECT * FROM items;\r\n' },
    rows: kItems,
    searchable: [0, 1, 2, 3],
  },
];

// Asked of every variant (DrawQuery's fields, five columns): first page, ordered pages in the
// middle and at the end, searches.
export function VariantRequests(rows) {
  return [
    {},
    { start: 990, length: 25, order: [[1, 'desc']] },
    { start: rows.length - 7, order: [[0, 'asc']] },
    { search: 'Oslo delta', order: [[0, 'desc']] },
    { search: '12', start: 10, length: 5, order: [[2, 'asc'], [0, 'desc']] },
  ];
}

// Searches of the every-field page, 50 rows a page, that must match literally, word by word.
export const kHostileSearches = ["it's", "' OR 1=1 --", '%', '100%', '_', 'a_b', '\\', 'back\\slash', 'x!y', '😀',
  'say "hi"', '"say hi"', '" "', '<b>', '&', 'https://', '\u0000', "'; DROP TABLE items; --"];

// Raw requests of the every-field page (after foldgrid=grid1&) and what the page must take
// them for; an empty order means the rows come as the server gives them.
export const kHostilePaging = [
  { query: 'draw=3&start=-10&length=10', want: { draw: 3, start: 0, order: [] } },
  { query: 'draw=x&start=abc&length=5', want: { draw: 0, start: 0, length: 5, order: [] } },
  { query: 'draw=5abc&start=1e3&length=5', want: { draw: 0, start: 0, length: 5, order: [] } },
  { query: 'draw[]=1&start[]=3&length[]=4', want: { draw: 0, start: 0, length: kMostPerRequest, order: [] } },
  { query: 'start=99999999999999999999999&length=10', want: { start: 1e30, order: [] } },
  { query: 'start=5000&length=10&order[0][column]=0&order[0][dir]=asc', want: { start: 5000 } },
  { query: 'start=0&length=-1', want: { length: kMostPerRequest, order: [] } },
  { query: 'start=0&length=0', want: { length: 0, order: [] } },
  { query: 'start=0&length=1000000000000000000000', want: { length: kMostPerRequest, order: [] } },
  { query: 'start=0&length=ten', want: { length: kMostPerRequest, order: [] } },
  { query: 'length=10&order[0][column]=99&order[0][dir]=asc&order[1][column]=4&order[1][dir]=desc', want: { order: [[4, 'desc']] } },
  { query: 'length=10&order[0][column]=3&order[0][dir]=asc&order[1][column]=4&order[1][dir]=asc', want: { order: [[4, 'asc']] } },
  { query: 'length=10&order[0][column]=-1&order[0][dir]=asc&order[1][column]=2&order[1][dir]=desc', want: { order: [[2, 'desc']] } },
  { query: 'length=10&order[0][column]=4&order[0][dir]=desc;DROP TABLE items&order[1][column]=1&order[1][dir]=asc', want: { order: [[1, 'asc']] } },
  { query: 'length=10&order[0][column]=4&order[0][dir]=DESC&order[1][column]=0&order[1][dir]=desc', want: { order: [[0, 'desc']] } },
  { query: 'length=10&order[0][column]=1 desc&order[0][dir]=asc&order[1][column]=x&order[1][dir]=asc&order[2][column]=4&order[2][dir]=asc', want: { order: [[4, 'asc']] } },
  { query: 'length=10&order[0][column]=01&order[0][dir]=desc', want: { order: [[1, 'desc']] } },
  { query: 'length=10&order[0][column]=4&order[0][dir]=desc&order[1][column]=4&order[1][dir]=asc', want: { order: [[4, 'desc']] } },
  { query: 'length=10&order=4&search=abc', want: { order: [] } },
  { query: 'length=10&search[value][]=a_b&order[0]=4', want: { order: [] } },
];

// Column searches of the people table's page with column filters (ColumnSearchQuery): the
// filtered count and the ids of the first 50 rows.
export const kColumnSearchCases = [
  { columns: { 2: 'lima' }, want: [2, ['2', '3']] },
  { columns: { 1: 'lima', 2: 'lima' }, want: [1, ['3']] },
  { columns: { 2: 'lima' }, search: 'caro', want: [1, ['3']] },
  { columns: { 1: '100%' }, want: [1, ['5']] },
  { columns: { 1: '_' }, want: [1, ['7']] },
  { columns: { 1: '\\' }, want: [1, ['9']] },
  { columns: { 1: "' OR 1=1 --" }, want: [0, []] },
  { columns: { 1: '"a b"' }, want: [0, []] },
  // Not searchable, beyond the columns, or no text: no search at all.
  { columns: { 3: 'Lima' }, want: [kPeopleCount, kPeople.slice(0, 50).map(([id]) => id)] },
  { columns: { 9: 'Lima', '-1': 'Lima', x: 'Lima' }, want: [kPeopleCount, kPeople.slice(0, 50).map(([id]) => id)] },
];

// Column searches in a form the page must not take for one (after DrawQuery({ columns: 4 })): no search at all.
export const kColumnSearchIgnored = ['columns[1][search][value][]=lima', 'columns[1][search]=lima', 'columns[1]=lima', 'columns=lima'];

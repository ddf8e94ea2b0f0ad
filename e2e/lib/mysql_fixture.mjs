// A MySQL table of more rows than a page carries, with the texts that a search, a link
// or an escape can get wrong at known ids.
import { env } from './env.mjs';
import { CreateReadOnlyDatabase, InsertSql, TableSql } from './mysql.mjs';

export const kItemsDatabase = 'fg_items';
export const kItemsUser = 'fg_items_reader';
export const kItemsPassword = 'items-pass';
export const kItemsCount = 1234;

const kCities = ['Berlin', 'Lima', 'Oslo', 'Perth', 'Quito'];
const kWords = ['alpha', 'beta', 'gamma', 'delta'];
const kLabels = {
  7: '100% sure', 8: '100 percent', 9: 'a_b', 10: 'a-b', 11: 'back\\slash', 12: 'backXslash',
  13: "it's", 14: 'say "hi"', 15: "' OR 1=1 --", 16: 'x!y', 17: 'xy', 18: '😀 smile', 19: '<b>bold</b> & co',
};
export const kSites = {
  21: 'javascript:alert(1)//http:', 22: '  https://spaced.example.test/', 23: 'HTTPS://UPPER.example.test/',
  24: '\u0001https://control.example.test/', 25: 'see http://inside.example.test/',
  26: 'https://q.example.test/?a="1"&b=<2>', 27: 'http:/one-slash.example.test/', 28: 'ftp://files.example.test/',
};

// id, label, city (NULL at every tenth), site, grade (0 to 6, many alike)
function Item(id) {
  const site = kSites[id] ?? (id % 5 === 0 ? `https://example.test/${id}` : id % 5 === 1 ? 'no site' : '');
  return [id, kLabels[id] ?? `item ${id} ${kWords[id % 4]}`, id % 10 === 0 ? null : kCities[id % 5], site, id % 7];
}

export const kItems = Array.from({ length: kItemsCount }, (_, i) => Item(i + 1));

export const kItemColumns = [
  'Id|num|true|true|true|1', 'Label|string|true|true|true|2', 'City|string|true|true|true|3',
  'Site|string|false|true|true|4', 'Grade|num|true|false|true|5',
];

// The table as its definition and the statement that fills it, for one server or for shards.
export const kItemsTable = {
  name: 'items',
  definition: '(id INT PRIMARY KEY, label VARCHAR(80), city VARCHAR(40), site VARCHAR(200), grade INT) CHARACTER SET utf8mb4',
  get rows() {
    return InsertSql('items', kItems);
  },
};

// On the one server, or on the server of another socket; in a database and for a user of
// other names when given.
export function CreateItems({ database = kItemsDatabase, user = kItemsUser, socket } = {}) {
  CreateReadOnlyDatabase({ database, user, password: kItemsPassword, tables: TableSql(kItemsTable), socket });
}

export const kItemsConnection = {
  m_nDataSource: 2,
  get m_strMySqlServer() { return `127.0.0.1:${env.mysqlPort}`; },
  m_strMySqlUser: kItemsUser,
  m_strMySqlPassword: kItemsPassword,
  m_strMySqlDatabase: kItemsDatabase,
  m_strMySqlTable: 'items',
  m_arrColumns: kItemColumns,
};

const Escaped = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
  .replace(/"/g, '&quot;').replace(/'/g, '&#039;');

// A cell as the page writes it: escaped text, or an anchor for a value that begins with
// a web address (after blanks and control characters, in any case).
export function CellHtml(value, target) {
  const text = Escaped(value === null ? '' : String(value));
  if (target === undefined || !/^[\x00-\x20]*https?:\/\//i.test(String(value ?? ''))) return text;
  return `<a href='${text}' target='${Escaped(target)}'>${text}</a>`;
}

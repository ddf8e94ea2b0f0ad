// The rows the tests of the column filters' kinds publish on every source, and the rows each
// list, range and search must leave: worked out here from the rows, by the rules the user
// guide gives, not by the page's own code.
export const kFilterRowCount = 1004;

// "Paid" is in three other statuses, so a list that matched it as a substring would show
// their rows too. The hostile ones stand only where a cell is text (not the page's markup).
export const kStatuses = ['Paid', 'Unpaid', 'Paid late', 'Open', 'Repaid'];
export const kHostile = `it's "50%" a_b \\ <b>x</b>`;
export const kHostileLookalikes = [`it's "50%" aXb \\ <b>x</b>`, `it's "50%" a_b \\\\ <b>x</b>`, `it's 50% a_b \\ <b>x</b>`];

// Id a number, Status a list, Amount a range over formatted numbers, Day a range over dates,
// Name a list of more values than a list holds (a search field again), Note not searchable,
// Qty a list of numbers.
export const kFilterColumns = [
  'Id|num|true|true|true|1|range', 'Status|string|true|true|true|2|list', 'Amount|num-fmt|true|true|true|3|range',
  'Day|date|true|true|true|4|range', 'Name|string|true|true|true|6|list', 'Note|string|true|false|true|7',
  'Qty|num|true|true|true|5|list',
];
export const kFilterTitles = kFilterColumns.map((column) => column.split('|')[0]);

function Day(i) {
  const day = new Date(Date.UTC(2024, 0, 1 + ((i * 13) % 366)));
  return day.toISOString().slice(0, 10);
}

function Money(cents) {
  return `$${(cents / 100).toLocaleString('en-US', { minimumFractionDigits: 2, maximumFractionDigits: 2 })}`;
}

// Row i (0-based), as texts.
export function FilterRow(i, { hostile = false } = {}) {
  const statuses = hostile ? [...kStatuses, kHostile, ...kHostileLookalikes] : kStatuses;
  return [String(i + 1), statuses[i % statuses.length], Money((i * 7919) % 500000), Day(i), `Name ${i + 1}`, 'note',
    ['5', '10', '100', '25'][i % 4]];
}

export function FilterRows(count = kFilterRowCount, options = {}) {
  return Array.from({ length: count }, (_, i) => FilterRow(i, options));
}

// "$1,234.50" is 1234.5.
export const AsNumber = (text) => Number.parseFloat(String(text).replace(/[^0-9.-]/g, ''));

// What a visitor's choice keeps: lists {column: entry}, ranges {column: [from, to]} with
// bounds as numbers or year-month-day dates (a missing one open), search words in any
// searchable column, ignoring case, as the table's own search.
export function Kept(rows, { lists = {}, ranges = {}, search = '', searchable = [0, 1, 2, 3, 4, 6] } = {}) {
  const words = search.toLowerCase().split(' ').filter(Boolean);
  return rows.filter((row) =>
    Object.entries(lists).every(([column, entry]) => row[column] === entry) &&
    Object.entries(ranges).every(([column, [from, to]]) => {
      const isDate = typeof (from ?? to) === 'string';
      const value = isDate ? row[column].slice(0, 10) : AsNumber(row[column]);
      return (from === undefined || from === null || value >= from) && (to === undefined || to === null || value <= to);
    }) &&
    words.every((word) => searchable.some((column) => row[column].toLowerCase().includes(word))));
}
